/*
 * Schedules local notifications on the desktop service and compares its JSON mirror with what was
 * asked for, rereading the file after each change. A scripted service covers the permission
 * request, which is polled frame by frame instead of answering through a callback.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/services/DesktopNotifications.h"

using namespace engine;

TEST(Notifications, TheScheduleIsMirroredToJson) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    DesktopNotifications n(s);
    n.RegisterChannel({"channel_id", "Main", 4, "Generic notifications"});
    LocalNotification note;
    note.title = "Come back";
    note.text = "Your picture waits";
    // The base is midnight UTC on 1 January 2026. Adding one day, 17 hours, 5 minutes and 1 second
    // gives the 2026-01-02 17:05:01 expected in the file.
    note.fireTime = DateTime::FromUnix(1767225600 + 86400 + 17 * 3600 + 5 * 60 + 1);
    note.repeatIntervalSeconds = 86400;
    note.smallIcon = "small";
    note.largeIcon = "large";
    note.number = 1;
    const int first = n.Schedule(note, "channel_id");
    EXPECT_EQ(n.StatusOf(first), NotificationStatus::Scheduled);

    // A missing file is parsed as JSON null, so the size check below fails cleanly instead of the
    // parser throwing.
    auto read = [&] { return OrderedJson::parse(Files::ReadText(Files::InData("notifications.json")).value_or("null")); };
    OrderedJson doc = read();
    ASSERT_EQ(doc["scheduled"].size(), 1u);
    EXPECT_EQ(doc["channels"][0]["id"], "channel_id");
    EXPECT_EQ(doc["channels"][0]["importance"], 4);
    EXPECT_EQ(doc["scheduled"][0]["id"], first);
    EXPECT_EQ(doc["scheduled"][0]["title"], "Come back");
    EXPECT_EQ(doc["scheduled"][0]["fireTime"], "2026-01-02 17:05:01");
    EXPECT_EQ(doc["scheduled"][0]["repeatIntervalSeconds"], 86400);

    n.CancelAll();
    EXPECT_TRUE(read()["scheduled"].empty());
    EXPECT_EQ(n.StatusOf(first), NotificationStatus::Unknown);
    // A cancelled id answers Unknown, while an id that was never handed out answers Unavailable.
    EXPECT_EQ(n.StatusOf(999), NotificationStatus::Unavailable);
    const int second = n.Schedule(note, "channel_id");
    // Cancelling does not free an id for reuse, so an old id cannot come to mean a newer
    // notification.
    EXPECT_NE(second, first);
    EXPECT_EQ(read()["scheduled"][0]["id"], second);
    EXPECT_TRUE(n.ChannelEnabled("channel_id"));
    EXPECT_FALSE(n.ChannelEnabled("other"));
}

TEST(Notifications, PermissionStaysPendingForTheScriptedFrames) {
    testsupport::HeadlessGame game;
    for (auto answer : {PermissionStatus::Allowed, PermissionStatus::Denied}) {
        ScriptedNotifications n;
        n.SetPermission(answer, 3);
        auto request = n.RequestPermission();
        int pendingFrames = 0;
        // The cap of 100 keeps a request that never resolves from hanging the test; the count
        // check then fails instead.
        while (request->Status() == PermissionStatus::Pending && pendingFrames < 100) {
            game.RunFrames(1);
            ++pendingFrames;
        }
        EXPECT_EQ(pendingFrames, 3);
        EXPECT_EQ(request->Status(), answer);
    }
}
