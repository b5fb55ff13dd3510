/*
 * Runs NotificationsManager with its Android part in a headless game, against a scripted service
 * and a clock set by hand. Pausing the app is the main trigger: the reminder whose id is kept in
 * Preferences is cancelled and a new one is scheduled with the next pair of texts. The tests then
 * inspect what the service holds, what was stored and what was logged. The last two work without
 * the fixture and check the translations and the JSON file of the desktop service.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/ScriptedNotifications.h"
#include "engine/services/Services.h"
#include "game/configs/GameConfig.h"
#include "game/core/Notifications/NotificationAndroid.h"
#include "game/core/Notifications/NotificationsManager.h"
#include "game/utils/CommonStrings.h"

using engine::Preferences;
using game::core::NotificationAndroid;
using game::core::NotificationsManager;

namespace {

// 2026-03-10 20:30:15 UTC.
constexpr int64_t kEvening = 1773174615;

class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        // Installed before the manager is created, so that its calls reach the script from the
        // channel registration on.
        scripted = engine::Services::UseScripted();
        config.notificationsOn = true;
        game.clock().SetNow(kEvening);
        auto* n = engine::Node::Create("GameManager");
        manager = NotificationsManager::Create(n, &config);
        // A borrowed pointer: the object belongs to the manager and is usable only while the
        // manager exists.
        android = manager->notificationAndroid.get();
        game.RunFrames(1);
    }

    const std::vector<engine::ScriptedNotifications::Scheduled>& scheduled() const {
        return scripted.notifications->scheduled();
    }
    // The resume makes the next call a real change to paused again, so tests can repeat it in a
    // loop.
    void Background() {
        game.app().SetPaused(true);
        game.app().SetPaused(false);
    }

    testsupport::HeadlessGame game;
    engine::Services::Scripted scripted;
    game::configs::GameConfig config;
    NotificationsManager* manager = nullptr;
    NotificationAndroid* android = nullptr;
};

}  // namespace

TEST_F(NotificationsTest, ChannelRegisteredAtStart) {
    const auto& channels = scripted.notifications->channels();
    ASSERT_EQ(channels.count("channel_id"), 1u);
    const auto& c = channels.at("channel_id");
    EXPECT_EQ(c.name, "Main");
    EXPECT_EQ(c.importance, 4);
    EXPECT_EQ(c.description, "Generic notifications");
    // Joined with "or", so a single flag that is on fails the check.
    EXPECT_FALSE(c.canShowBadge || c.enableLights || c.enableVibration);
    EXPECT_EQ(manager->_currentNotification.get(), android);
}

TEST_F(NotificationsTest, FireTimeIsTomorrowAroundTheHour) {
    struct Case {
        const char* name;
        int64_t now;
        int offset;
        bool testing;
        int year, month, day;  // expected local date; hour checked separately
    };
    // Tomorrow is counted from the local date. At 20:30 UTC on the 10th an offset of five hours
    // gives 01:30 on the 11th, hence the 12th. In the row behind UTC it is 00:00:15 on the 10th,
    // which two hours back is still the 9th, hence the 10th.
    const Case cases[] = {
        {"evening", kEvening, 0, false, 2026, 3, 11},
        {"morning still gives tomorrow", kEvening - 14 * 3600, 0, false, 2026, 3, 11},
        {"local date ahead of UTC", kEvening, 5 * 3600, false, 2026, 3, 12},
        {"local date behind UTC", kEvening - 20 * 3600 - 30 * 60, -2 * 3600, false, 2026, 3, 10},
        {"end of the month", 1774989000 /* 2026-03-31 20:30 */, 0, false, 2026, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.clock().SetNow(c.now);
        game.clock().SetOffset(c.offset);
        // Minute and second vary from call to call, so many draws are needed to test their bounds;
        // one could be within them by chance.
        for (int i = 0; i < 40; ++i) {
            engine::DateTime t = android->FireTime();
            EXPECT_EQ(t.year, c.year);
            EXPECT_EQ(t.month, c.month);
            EXPECT_EQ(t.day, c.day);
            EXPECT_EQ(t.hour, 17);
            EXPECT_GE(t.minute, 5);
            EXPECT_LE(t.minute, 59);
            EXPECT_GE(t.second, 1);
            EXPECT_LE(t.second, 59);
        }
    }
    // The manager was given a pointer to this config, so the change takes effect without building
    // it again.
    config.isTestingLocalPush = true;
    game.clock().SetOffset(3600);
    // Testing mode drops the evening hour and fires 180 seconds from now. The value is absolute
    // time, so the offset of one hour must not shift it.
    EXPECT_EQ(android->FireTime().unixSeconds, game.clock().UnixSeconds() + 180);
}

TEST_F(NotificationsTest, EveryPauseReplacesTheReminderAndTextsGoInTurn) {
    std::vector<std::string> titles;
    // Nine pauses over eight text pairs show the wrap: the last has index 8 % 8 = 0 and repeats
    // the first title.
    for (int i = 0; i < 9; ++i) {
        Background();
        // One entry after each pause means the earlier reminder was removed and not merely joined
        // by another.
        ASSERT_EQ(scheduled().size(), 1u) << "pause " << i;
        const auto& s = scheduled().front();
        titles.push_back(s.notification.title);
        EXPECT_EQ(s.channelId, "channel_id");
        // The id has to outlive the call that schedules, because a later pause finds the reminder
        // to cancel through it. The default of -1 shows up if the key is absent.
        EXPECT_EQ(Preferences::GetInt(NotificationAndroid::NOTIF_IDENTIFIER, -1), s.id);
        EXPECT_EQ(Preferences::GetInt(game::utils::CommonStrings::PreviousNotifIndex), i % 8);
        const std::string idx = std::to_string(i % 8);
        EXPECT_EQ(s.notification.title, engine::Localization::Get("Notification/" + idx + "/Title"));
        EXPECT_EQ(s.notification.text, engine::Localization::Get("Notification/" + idx + "/Text"));
        EXPECT_EQ(s.notification.repeatIntervalSeconds, 86400);
        EXPECT_EQ(s.notification.number, 1);
        EXPECT_EQ(s.notification.smallIcon, "small");
        EXPECT_EQ(s.notification.largeIcon, "large");
        EXPECT_FALSE(s.notification.color.empty());
    }
    EXPECT_EQ(titles[8], titles[0]);
    EXPECT_NE(titles[1], titles[0]);
    // The first pause had nothing to cancel; each later one cancelled its predecessor.
    EXPECT_EQ(scripted.notifications->cancels(), 8u);
    EXPECT_TRUE(game.Logged("[Push] Send notif. Title: " + titles[0] + " | Text: "));
    EXPECT_TRUE(game.Logged(" | Fire time: 2026-03-11 17:"));
}

TEST_F(NotificationsTest, SwitchedOffPausesScheduleNothing) {
    Background();
    ASSERT_EQ(scheduled().size(), 1u);
    // The settings switch goes through the config to the manager and removes the reminder.
    EXPECT_FALSE(config.ToggleNotification());
    EXPECT_TRUE(scheduled().empty());
    EXPECT_FALSE(Preferences::HasKey(NotificationAndroid::NOTIF_IDENTIFIER));
    // Read after the switch-off, which may cancel by itself, so the comparison measures only the
    // pause that follows.
    size_t cancels = scripted.notifications->cancels();
    Background();
    EXPECT_TRUE(scheduled().empty());
    EXPECT_EQ(scripted.notifications->cancels(), cancels);  // no stored id: nothing to cancel
    // Switching back on schedules at once; no pause happens between this call and the next check.
    EXPECT_TRUE(config.ToggleNotification());
    EXPECT_EQ(scheduled().size(), 1u);
}

TEST_F(NotificationsTest, PermissionAnswerArrivesAfterThePendingFrames) {
    struct Case {
        engine::PermissionStatus answer;
        int pendingFrames;
        bool expected;
    };
    for (const Case c : {Case{engine::PermissionStatus::Denied, 3, false},
                         Case{engine::PermissionStatus::Allowed, 1, true}}) {
        scripted.notifications->SetPermission(c.answer, c.pendingFrames);
        int answers = 0;
        // Starts as the opposite of the expected answer, so only the callback can make the final
        // check pass.
        bool allowed = !c.expected;
        // The callback holds references to locals of this loop, so it has to run before the
        // iteration ends.
        manager->RequestAuthorization([&](bool a) {
            ++answers;
            allowed = a;
        });
        EXPECT_EQ(answers, 0);  // never inside the call
        // Stops one frame short of the delay. For three pending frames, two pass in silence and
        // the answer must come within the next two, exactly once.
        game.RunFrames(c.pendingFrames - 1);
        EXPECT_EQ(answers, 0);
        game.RunFrames(2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(allowed, c.expected);
    }
}

TEST_F(NotificationsTest, ToggleClickRunsOneActionByChannelAndSwitch) {
    struct Case {
        bool switchOn;
        bool channelDisabled;
        bool authorised;
        size_t remaining;
    };
    // The channel picks the action and the switch decides on the reminder. With the switch off the
    // first action still runs but nothing is scheduled; with the channel disabled the second runs,
    // yet one reminder is scheduled.
    for (const Case c :
         {Case{true, false, true, 1}, Case{false, false, true, 0}, Case{true, true, false, 1}}) {
        config.notificationsOn = c.switchOn;
        scripted.notifications->SetChannelDisabled("channel_id", c.channelDisabled);
        int yes = 0, no = 0;
        android->OnNotificationToggleClick([&] { ++yes; }, [&] { ++no; });
        EXPECT_EQ(yes, c.authorised ? 1 : 0);
        EXPECT_EQ(no, c.authorised ? 0 : 1);
        EXPECT_EQ(scheduled().size(), c.remaining);
        // Clears the service and the stored id together, so the next row starts with no reminder
        // and nothing to cancel.
        scripted.notifications->CancelAll();
        Preferences::DeleteKey(NotificationAndroid::NOTIF_IDENTIFIER);
    }
}

TEST(NotificationTexts, EightPairsInEveryLanguage) {
    testsupport::HeadlessGame game;
    for (const auto& lang : {"en", "ru", "es", "pt"}) {
        // Accepts a false result when the language asked for is already the current one.
        ASSERT_TRUE(engine::Localization::SetLanguage(lang) ||
                    engine::Localization::CurrentLanguage() == lang);
        // Runs to the same constant as the pairs themselves, so raising it without adding
        // translations fails here.
        for (int i = 0; i < NotificationAndroid::kTextPairs; ++i)
            for (const char* part : {"Title", "Text"}) {
                std::string term = "Notification/" + std::to_string(i) + "/" + part;
                EXPECT_TRUE(engine::Localization::HasTerm(term)) << lang << " " << term;
            }
    }
    // The language is static state, so it is set back for the tests that run later.
    engine::Localization::SetLanguage("en");
}

// The desktop service as a player's run has it: the reminder lands in the data folder.
TEST(NotificationRecords, DesktopRunLeavesTheScheduleInTheDataFolder) {
    testsupport::HeadlessGame game;
    engine::Services::UseDesktop(true);
    game::configs::GameConfig config;
    config.notificationsOn = true;
    NotificationsManager::Create(engine::Node::Create("GameManager"), &config);
    game.RunFrames(2);
    // The app is left paused: the record has to be on disk without waiting for a resume.
    game.app().SetPaused(true);
    const std::string file = engine::Files::InData("notifications.json");
    ASSERT_TRUE(std::filesystem::exists(file));
    engine::OrderedJson doc;
    // An unreadable file turns into empty text, which does not parse, so the test stops here and
    // does not index an empty document.
    ASSERT_TRUE(engine::Json::Parse(engine::Files::ReadText(file).value_or(""), doc));
    EXPECT_EQ(doc["channels"][0]["id"], "channel_id");
    ASSERT_EQ(doc["scheduled"].size(), 1u);
    EXPECT_EQ(doc["scheduled"][0]["channel"], "channel_id");
    // Services are shared by the whole process, so the desktop set must not remain for the next
    // test.
    engine::Services::Reset();
}
