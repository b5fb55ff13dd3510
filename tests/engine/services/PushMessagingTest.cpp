/*
 * Checks how push tokens and messages travel from the service to listeners, and what the desktop
 * version keeps on disk. Emitting only queues a delivery; listeners are called when a frame runs.
 * Adding a listener returns an id that is later used to remove it. The last token is remembered,
 * both for listeners added late and, on the desktop, for the next service object.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/services/DesktopPushMessaging.h"

using namespace engine;

TEST(PushMessaging, TokensReachListenersOnALaterFrameIncludingLateOnes) {
    testsupport::HeadlessGame game;
    auto push = std::make_shared<ScriptedPushMessaging>();
    std::vector<std::string> a, b;
    auto idA = push->AddTokenReceived([&](const std::string& t) { a.push_back(t); });
    push->EmitToken("t1");
    EXPECT_TRUE(a.empty());
    game.RunFrames(1);
    EXPECT_EQ(a, std::vector<std::string>{"t1"});
    // Nothing new is emitted here: the listener gets t1 because the service replays its last token
    // on the next frame.
    push->AddTokenReceived([&](const std::string& t) { b.push_back(t); });
    game.RunFrames(1);
    EXPECT_EQ(b, std::vector<std::string>{"t1"});
    EXPECT_EQ(a.size(), 1u) << "the replay is for the new listener only";
    push->RemoveTokenReceived(idA);
    push->EmitToken("t2");
    game.RunFrames(1);
    EXPECT_EQ(a.size(), 1u);
    // The list holds one replayed token and one live one, so the replay neither repeats nor
    // swallows later tokens.
    EXPECT_EQ(b, (std::vector<std::string>{"t1", "t2"}));

    std::vector<std::string> messages;
    auto idM = push->AddMessageReceived([&](const PushMessage& m) { messages.push_back(m.from + "/" + m.messageId); });
    push->EmitMessage({"sender", "m1", ""});
    game.RunFrames(1);
    // Removed only after m1 was delivered, so m2 is emitted with no message listener left.
    push->RemoveMessageReceived(idM);
    push->EmitMessage({"sender", "m2", ""});
    game.RunFrames(1);
    EXPECT_EQ(messages, std::vector<std::string>{"sender/m1"});
}

TEST(PushMessaging, DesktopRecordsTokenPermissionAndTopics) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    auto push = std::make_shared<DesktopPushMessaging>(s);
    push->Start();
    std::string token;
    push->AddTokenReceived([&](const std::string& t) { token = t; });
    game.RunUntil([&] { return !token.empty(); }, 2);
    push->RequestPermission();
    push->SubscribeTopic("velmo_dorsel_all_android");
    // No frame runs after the permission and topic calls, so both must reach the file during the
    // calls themselves.
    auto doc = OrderedJson::parse(*Files::ReadText(push->filePath()));
    EXPECT_EQ(doc["token"], token);
    EXPECT_EQ(doc["permissionRequested"], true);
    EXPECT_EQ(doc["topics"], OrderedJson::array({"velmo_dorsel_all_android"}));
    EXPECT_FALSE(game.Logged(token)) << "the token stays out of the log";

    auto again = std::make_shared<DesktopPushMessaging>(s);  // next launch keeps the token
    again->Start();
    std::string second;
    again->AddTokenReceived([&](const std::string& t) { second = t; });
    game.RunUntil([&] { return !second.empty(); }, 2);
    // The second object shares only the settings with the first, so an equal token must have come
    // from the saved file.
    EXPECT_EQ(second, token);
}
