/*
 * Exercises the player's flags, counters and banner size that GameConfig keeps in Preferences, and
 * the stored user id, using a real preferences file in a temporary folder. A test seeds the store,
 * calls InitGameConfig to bring the values into the object, uses the setters, then compares the
 * object with the store. Restart writes the store to its file and loads it back, so a second
 * GameConfig starts from what was really saved. The store and the screen size are shared by the
 * process, and the fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Screen.h"
#include "engine/platform/Preferences.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/DeviceUtils.h"
#include "tests/game/configs/TempDataFolder.h"

using engine::Preferences;
using game::configs::GameConfig;
using game::core::GameSessionData;
using game::utils::CommonStrings;
using game::utils::DeviceUtils;

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    // InitGameConfig derives the tablet state from the screen size, so the size one test sets must
    // not reach the next.
    void TearDown() override { engine::Screen::SetSize(720, 1280); }
    // The ASSERT inside TempDataFolder::Restart leaves only that function. After a failed save the
    // test is marked as failed and the reload is skipped, but the body goes on.
    void Restart() { data_.Restart(); }
    // GoogleTest builds a new fixture object for each test, so each one begins with its own folder
    // and an empty store.
    TempDataFolder data_;
};

TEST_F(GameConfigTest, InitReadsDefaultsFromAnEmptyStore) {
    GameConfig c;
    c.InitGameConfig();
    // With no stored key, notifications and first session start as true; the other flags start as
    // false.
    EXPECT_TRUE(c.NotificationsOn());
    EXPECT_TRUE(c.IsFirstSession());
    EXPECT_FALSE(c.IsFirstPictureOpened());
    EXPECT_EQ(c.SessionId(), 0);
    EXPECT_EQ(c.RewardedWatched(), 0);
    EXPECT_FALSE(c.WasTutorialComplete());
    EXPECT_FALSE(c.WasPublicationRulesAgree());
    EXPECT_FALSE(c.CanMovingCameraOneFinger());
    EXPECT_FALSE(c.IsTablet());
    EXPECT_FLOAT_EQ(c.bannerSizePx, 0.0f);
    EXPECT_FLOAT_EQ(c.CurrentOffset(), 0.0f);
}

TEST_F(GameConfigTest, InitReadsBooleansAsEqualsOne) {
    struct Case {
        const char* key;
        // A pointer to the member lets one loop compare six different flags with their keys.
        bool GameConfig::*field;
    };
    const Case flags[] = {
        {CommonStrings::NotificationsKey, &GameConfig::notificationsOn},
        {CommonStrings::FirstSessionKey, &GameConfig::isFirstSession},
        {CommonStrings::FirstPictureOpenedKey, &GameConfig::isFirstPictureOpened},
        {CommonStrings::TutorialKey, &GameConfig::wasTutorialComplete},
        {CommonStrings::PublicationRulesKey, &GameConfig::wasPublicationRulesAgree},
        {CommonStrings::CanMovingCameraOneFinger, &GameConfig::canMovingCameraOneFinger},
    };
    // The values 2 and -1 separate "equals one" from "is not zero": both must read as false. A
    // stored 0 also has to override the two flags that default to true.
    for (int stored : {1, 0, 2, -1}) {
        for (const auto& f : flags) Preferences::SetInt(f.key, stored);
        GameConfig c;
        c.InitGameConfig();
        for (const auto& f : flags) EXPECT_EQ(c.*(f.field), stored == 1) << f.key << " stored " << stored;
    }
}

TEST_F(GameConfigTest, InitReadsCountersBannerAndTablet) {
    Preferences::SetInt(CommonStrings::SessionIdKey, 17);
    Preferences::SetInt(CommonStrings::RewardedWatchedKey, 4);
    Preferences::SetFloat(CommonStrings::BannerSizeKey, 168.5f);
    engine::Screen::SetSize(1536, 2048);  // as --screen 1536x2048 sets it
    // Sends the counters and the banner size through the file, so their types must survive being
    // saved and loaded.
    Restart();
    GameConfig c;
    c.InitGameConfig();
    EXPECT_EQ(c.SessionId(), 17);
    EXPECT_EQ(c.RewardedWatched(), 4);
    EXPECT_FLOAT_EQ(c.bannerSizePx, 168.5f);
    // The stored banner size becomes the current offset at once, without a call to SetBannerSize.
    EXPECT_FLOAT_EQ(c.CurrentOffset(), 168.5f);
    EXPECT_TRUE(c.IsTablet());
}

TEST_F(GameConfigTest, SettersStoreOneAndZeroAndSurviveARestart) {
    GameConfig c;
    c.InitGameConfig();
    c.SetFirstPictureOpened();
    c.SetTutorialComplete();
    c.SetPublicationRulesAgree();
    // Both calls return the new state: the camera flag goes from false to true, notifications from
    // true to false.
    EXPECT_TRUE(c.SwitchCanMovingCameraOneFinger());
    EXPECT_FALSE(c.ToggleNotification());

    // The fallback of -9 is neither 0 nor 1, so a key that was never written cannot pass.
    EXPECT_EQ(Preferences::GetInt(CommonStrings::FirstPictureOpenedKey, -9), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::TutorialKey, -9), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::PublicationRulesKey, -9), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::CanMovingCameraOneFinger, -9), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::NotificationsKey, -9), 0);
    // Reading a default does not store it: the first session flag was read as true, yet its key is
    // still absent.
    EXPECT_FALSE(Preferences::HasKey(CommonStrings::FirstSessionKey));

    Restart();
    GameConfig again;
    again.InitGameConfig();
    EXPECT_TRUE(again.IsFirstPictureOpened());
    EXPECT_TRUE(again.WasTutorialComplete());
    EXPECT_TRUE(again.WasPublicationRulesAgree());
    EXPECT_TRUE(again.CanMovingCameraOneFinger());
    EXPECT_FALSE(again.NotificationsOn());

    // Switching back must write 0 rather than remove the key, as the read with -9 below shows.
    EXPECT_FALSE(again.SwitchCanMovingCameraOneFinger());
    again.SetNotificationsState(true);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::CanMovingCameraOneFinger, -9), 0);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::NotificationsKey, -9), 1);
    EXPECT_TRUE(again.NotificationsOn());
}

TEST_F(GameConfigTest, ToggleNotificationForwardsOnlyTheToggle) {
    GameConfig c;
    c.InitGameConfig();
    std::vector<bool> forwarded;
    c.onNotificationsStateChanged = [&](bool on) { forwarded.push_back(on); };
    c.ToggleNotification();
    c.ToggleNotification();
    c.SetNotificationsState(false);
    // Two toggles from the default true report false, then true. The direct
    // SetNotificationsState(false) also changes the state but reports nothing.
    EXPECT_EQ(forwarded, (std::vector<bool>{false, true}));
}

TEST_F(GameConfigTest, SessionIdGrowsUpToItsCap) {
    struct Case {
        int stored, expected;
    };
    // The cap is 2147483645, two below the largest int. 2147483644 still grows to it, the cap
    // itself stays, and 2147483647 is pulled down to it instead of overflowing.
    for (auto [stored, expected] : {Case{0, 1}, Case{41, 42}, Case{2147483644, 2147483645},
                                    Case{2147483645, 2147483645}, Case{2147483647, 2147483645}}) {
        Preferences::SetInt(CommonStrings::SessionIdKey, stored);
        GameConfig c;
        c.InitGameConfig();
        c.IncrementSessionId();
        EXPECT_EQ(c.SessionId(), expected) << stored;
        EXPECT_EQ(Preferences::GetInt(CommonStrings::SessionIdKey), expected) << stored;
    }
}

TEST_F(GameConfigTest, RewardedWatchedGrowsOnlyInTheStore) {
    Preferences::SetInt(CommonStrings::RewardedWatchedKey, 3);
    GameConfig c;
    c.InitGameConfig();
    // Each increment has to start from the stored number. Starting from the object's unchanged 3
    // would write 4 twice instead of reaching 5.
    c.IncrementRewardedWatched();
    c.IncrementRewardedWatched();
    EXPECT_EQ(Preferences::GetInt(CommonStrings::RewardedWatchedKey), 5);
    EXPECT_EQ(c.RewardedWatched(), 3);
}

TEST_F(GameConfigTest, BannerSizeChangesOfMoreThanOnePixel) {
    struct Case {
        float newSize;
        bool raised;
    };
    // Each row is measured against the last accepted size, so the order matters. From 0, 1.0 is
    // exactly one pixel away and is ignored; 1.5 is accepted; 0.6 is only 0.9 away; 0.0 is 1.5
    // away and accepted; -1.0 is again exactly one away; 150 is accepted.
    const Case cases[] = {{1.0f, false}, {1.5f, true},   {0.6f, false},
                          {0.0f, true},  {-1.0f, false}, {150.0f, true}};
    GameConfig c;
    c.InitGameConfig();
    std::vector<float> events;
    c.onOffsetChange.Add([&](float v) { events.push_back(v); });
    float current = 0.0f;
    bool stored = false;
    for (const auto& k : cases) {
        events.clear();
        c.SetBannerSize(k.newSize);
        // Mirrors what the object should hold. Once a size has been written its key remains, so
        // stored never returns to false.
        if (k.raised) current = k.newSize, stored = true;
        EXPECT_EQ(events, k.raised ? std::vector<float>{k.newSize} : std::vector<float>{}) << k.newSize;
        EXPECT_FLOAT_EQ(c.bannerSizePx, current);
        EXPECT_FLOAT_EQ(c.CurrentOffset(), current);
        EXPECT_EQ(Preferences::HasKey(CommonStrings::BannerSizeKey), stored);
        if (stored) {
            EXPECT_FLOAT_EQ(Preferences::GetFloat(CommonStrings::BannerSizeKey), current);
        }
    }
}

TEST_F(GameConfigTest, UserIdIsCreatedOnceAndKeptAcrossRestarts) {
    EXPECT_FALSE(Preferences::HasKey(CommonStrings::UserID));
    std::string id = GameSessionData::UserId();
    // The whole string must match: lower-case hex in the layout of a version 4 UUID, with 4
    // opening the third group and 8, 9, a or b opening the fourth.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(GameSessionData::UserId(), id);
    Restart();
    EXPECT_EQ(GameSessionData::UserId(), id);

    Preferences::DeleteAll();
    // Clearing the store must yield a new id, so no copy of the old one may live on outside
    // Preferences.
    EXPECT_NE(GameSessionData::UserId(), id);
}

}  // namespace
