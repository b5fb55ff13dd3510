/*
 * Gives each test a private directory under /tmp and aims the process-wide engine services at it
 * before the body runs. SetUp clears static state left by an earlier test, then redirects files,
 * preferences and the clock. TearDown clears that state again, restores the assets directory and
 * deletes the tree.
 */
#pragma once
// A fresh data folder, preferences store, session state, clock and log for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/ProcessState.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"

namespace model_tests {

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/velmo-model-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        folder_ = made;
        // Remembered before a test can call UseAssets, because the assets directory is static and
        // would otherwise stay changed for later tests.
        previousAssets_ = engine::Resources::AssetsDir();
        engine::ProcessState::Reset();
        game::scenes::GameProcessState::Reset();
        engine::Files::SetDataFolder(folder_ + "/data");
        engine::Preferences::Load(folder_ + "/data/preferences.json");
        clock_ = std::make_shared<engine::FakeClock>();
        engine::Clock::Set(clock_);
        engine::Log::Memory().Clear();
    }

    void TearDown() override {
        engine::ProcessState::Reset();
        game::scenes::GameProcessState::Reset();
        engine::Resources::SetAssetsDir(previousAssets_);
        // With an error code, a failed removal is ignored and does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string Data(const std::string& relative) const { return engine::Files::InData(relative); }

    // Points the built-in resources at a folder of this test's own.
    void UseAssets(const std::string& tags, const std::string& catalogue) {
        const std::string assets = folder_ + "/assets";
        ASSERT_TRUE(engine::Files::WriteText(assets + "/data/my_tags.xml", tags));
        ASSERT_TRUE(engine::Files::WriteText(assets + "/data/my_data_android.xml", catalogue));
        engine::Resources::SetAssetsDir(assets);
    }

    static bool Logged(const std::string& text) { return engine::Log::Memory().Contains(text); }

    std::string folder_;
    std::string previousAssets_;
    std::shared_ptr<engine::FakeClock> clock_;
};

}  // namespace model_tests
