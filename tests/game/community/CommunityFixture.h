/*
 * Lets a test drive the real community loader over HTTP against a server in the same process.
 * SetUp brings up the game, the service, the host and then the loader, and TearDown takes them
 * down in a fixed order. A test starts a request with a Result's Sink as its callback, then calls
 * Pump to wait for the answer or Settle to show that none comes. Changes to config reach the
 * loader through Apply.
 */
#pragma once
// The headless game with the fake data host's community service on loopback (a fresh SQLite store
// each test), a community loader wired to it and records of its own. Network waits pump frames and
// the HTTP client against a real-time deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Png.h"
#include "engine/platform/Preferences.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/configs/HostsConfig.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"
#include "tests/support/FakeCommunityService.h"
#include "tests/support/FakeDataHost.h"

namespace community_tests {

// The service and the loader's config are both given this pair, so their keys agree unless a test
// changes config and calls Apply.
inline const std::string kGetKey = "Get123Key9";
inline const std::string kPostKey = "Post45Key8";
inline const std::string kOwn = "classic-coloring-velmo-dorsel-data";
inline const std::string kUser = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

class CommunityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::scenes::GameProcessState::Reset();
        game_ = std::make_unique<testsupport::HeadlessGame>();
        // Stored before the loader is created, so the user id is there from its first moment.
        engine::Preferences::SetString("UserID", kUser);
        dbPath = engine::Files::InData("community.sqlite");
        // The host has not started yet, so the service gets a function that asks for the address
        // when it is needed instead of a fixed string.
        service = std::make_unique<support::FakeCommunityService>(dbPath, kGetKey, kPostKey, [this] { return host.Url(); });
        // A failed assertion here skips the test body, but TearDown still runs, so it has to cope
        // with a half-built fixture.
        ASSERT_TRUE(service->Ok()) << service->Error();
        service->MountOn(host);
        ASSERT_TRUE(host.Start());
        node = engine::Node::Create("GameManager");
        loader = node->AddComponent<game::community::CommunityImagesLoader>();
        config.getKey = kGetKey;
        config.postKey = kPostKey;
        // The fake host is reached over plain http, as Hosts sets the scheme.
        config.allowLoopbackHttp = true;
        // Kept short so that a stalled request can fail within Pump's default limit of six
        // seconds.
        config.timeout = 2;
        config.likerTimeout = 2;
        config.uploadTimeout = 2;
        config.connectTimeout = 2;
        config.lowSpeedSeconds = 1;
        Apply();
        // The loader holds a pointer into the fixture. TearDown destroys the game while records
        // still exists.
        loader->records = &records;
        game_->RunFrames(1);
    }
    void TearDown() override {
        // Order matters: requests are aborted while the loader and its callbacks still exist, and
        // the game goes before the host stops.
        engine::Http::AbortAll();
        if (service) service->Release();
        game_.reset();
        host.Stop();
        game::scenes::GameProcessState::Reset();
    }

    void Apply() { loader->ApplyConfig(Hosts(), config); }
    game::configs::HostsConfig Hosts() const {
        game::configs::HostsConfig h;
        h.scheme = "http://";
        h.defaultHost = host.HostName();
        return h;
    }

    testsupport::HeadlessGame& headless() { return *game_; }

    // Frames until pred holds; false after limit of real time.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(6)) {
        // The deadline uses the real clock because the answer comes over a real socket, however
        // fast frames run. The condition is tested first, so one that already holds returns true
        // without running a frame, even with a limit of zero.
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game_->RunFrames(1);
            engine::Http::Poll(1);
        }
        return true;
    }
    // A few frames more, for what must not happen.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            game_->RunFrames(1);
            engine::Http::Poll(1);
        }
    }

    bool Logged(const std::string& text) const { return game_->Logged(text); }
    // True when any log line since the start holds text.
    bool AnyLogLineHolds(const std::string& text) const {
        for (auto& l : engine::Log::Memory().Lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    static std::string Png(int size = 4) {
        // Four bytes a pixel, all 200: the default size gives 4 x 4 x 4 = 64 bytes. The encoded
        // result can contain zero bytes, so use the string's length and never treat it as a C
        // string.
        std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), 200);
        auto bytes = engine::Png::Encode(size, size, 4, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    support::FakeDataHost host;
    std::unique_ptr<support::FakeCommunityService> service;
    std::string dbPath;
    engine::Node* node = nullptr;
    game::community::CommunityImagesLoader* loader = nullptr;
    game::community::CommunityConfig config;
    game::core::GameManagerData records;

private:
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

// A listing callback's result, with a flag for "called".
struct Result {
    // Tells "not called yet" from "called with a null listing", which listing alone cannot. calls
    // shows up a callback that fires twice.
    bool called = false;
    int calls = 0;
    std::shared_ptr<game::community::UploadedData> listing;
    auto Sink() {
        // The callback captures this, so the Result must stay in place and outlive the request; a
        // copy would not receive the answer.
        return [this](std::shared_ptr<game::community::UploadedData> l) {
            called = true;
            ++calls;
            listing = std::move(l);
        };
    }
};

}  // namespace community_tests
