#pragma once
// The headless game with a fake data host on loopback and a node for the remote parts. Network
// waits pump frames and the HTTP client against a real-time deadline, since replies take real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Http.h"
#include "game/configs/HostsConfig.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"
#include "game/remote/ContentPackUtils.h"
#include "tests/support/FakeDataHost.h"

namespace remote_tests {

class RemoteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::scenes::GameProcessState::Reset();
        game_ = std::make_unique<testsupport::HeadlessGame>();
        ASSERT_TRUE(host.Start());
        node = engine::Node::Create("GameManager");
    }
    void TearDown() override {
        game_.reset();
        host.Stop();
        fallback.Stop();
        game::scenes::GameProcessState::Reset();
    }

    testsupport::HeadlessGame& headless() { return *game_; }

    // Both hosts on loopback, with short time-outs.
    game::configs::HostsConfig Hosts() const {
        game::configs::HostsConfig h;
        h.scheme = "http://";
        h.defaultHost = host.HostName();
        h.fallbackHost = fallback.IsRunning() ? fallback.HostName() : ClosedHost();
        h.timeout = 2;
        h.dataTimeout = 2;
        h.contentTimeout = 2;
        return h;
    }

    // A loopback port nobody listens on: connections are refused at once.
    static std::string ClosedHost() {
        static const std::string name = [] {
            support::FakeDataHost probe;
            probe.Start();
            std::string n = probe.HostName();
            probe.Stop();
            return n;
        }();
        return name;
    }

    // Frames until pred holds; false after limit of real time.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game_->RunFrames(1);
            engine::Http::Poll(1);
        }
        return true;
    }

    bool Logged(const std::string& text) const { return game_->Logged(text); }
    size_t LoggedCount(const std::string& text) const { return game_->LoggedCount(text); }

    support::FakeDataHost host;
    support::FakeDataHost fallback;
    engine::Node* node = nullptr;

private:
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

}  // namespace remote_tests
