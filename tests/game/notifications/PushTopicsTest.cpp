/*
 * Drives the FirebaseCloudMessaging component in a headless game against a scripted push service.
 * The component stays idle until the session flags are set, then attaches its listeners, asks for
 * permission and subscribes to a topic for each token it receives. Tests emit tokens and messages
 * through the script and run frames to let them arrive. The flags are static and outlive a test,
 * so the fixture resets the process state at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/services/ScriptedPushMessaging.h"
#include "engine/services/Services.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"
#include "game/core/Push/FirebaseCloudMessaging.h"

using game::core::FirebaseCloudMessaging;
using game::core::GameSessionData;

namespace {

constexpr const char* kToken = "dGVzdC10b2tlbi0wMTIzNDU2Nzg5YWJjZGVm";

class PushTopicsTest : public ::testing::Test {
protected:
    PushTopicsTest() {
        game::scenes::GameProcessState::Reset();
        scripted = engine::Services::UseScripted();
        node = engine::Node::Create("StartScene");
        fcm = node->AddComponent<FirebaseCloudMessaging>();
        // Set before the first frame runs, so the component has its config from its first update.
        fcm->config = &config;
        game.RunFrames(1);
    }
    ~PushTopicsTest() override { game::scenes::GameProcessState::Reset(); }
    const std::vector<std::string>& subs() const { return scripted.push->subscriptions(); }

    testsupport::HeadlessGame game;
    engine::Services::Scripted scripted;
    game::configs::GameConfig config;
    engine::Node* node = nullptr;
    FirebaseCloudMessaging* fcm = nullptr;
};

}  // namespace

TEST_F(PushTopicsTest, SubscribesOnlyOnceAnalyticsAndPermissionAreDone) {
    scripted.push->EmitToken(kToken);
    GameSessionData::wasRequestNotifCompleted = true;
    // Many frames pass so that a component that merely starts late would be caught as well.
    game.RunFrames(30);
    // Analytics never came up: nobody listens, nothing is asked or subscribed.
    EXPECT_EQ(scripted.push->listeners(), 0u);
    EXPECT_EQ(scripted.push->permissionRequests(), 0u);
    EXPECT_TRUE(subs().empty());
    EXPECT_FALSE(game.Logged("[FCM] Start."));

    GameSessionData::wasFirebaseInited = true;
    game.RunFrames(3);
    EXPECT_TRUE(game.Logged("[FCM] Start."));
    // Three frames have run since the flag was set, yet permission is requested once and not per
    // frame.
    EXPECT_EQ(scripted.push->permissionRequests(), 1u);
    // The token that came before the listener is handed over all the same.
    EXPECT_EQ(subs(), std::vector<std::string>{"velmo_dorsel_all_android"});
    EXPECT_TRUE(game.Logged("[FCM] Subscribe to topic - velmo_dorsel_all_android"));
    EXPECT_TRUE(game.Logged("[FCM] Received Registration Token: "));
    EXPECT_FALSE(game.Logged(kToken));  // the token addresses the device: it stays out of the log
}

TEST_F(PushTopicsTest, EveryTokenSubscribesAgainToTheTopicOfTheMode) {
    struct Case {
        bool testing;
        const char* topic;
    };
    for (const Case c : {Case{false, "velmo_dorsel_all_android"}, Case{true, "topic_test"}}) {
        config.isTestingCloudPush = c.testing;
        GameSessionData::wasFirebaseInited = GameSessionData::wasRequestNotifCompleted = true;
        game.RunFrames(2);
        // Subscriptions pile up over both rounds, so each round checks only the entries after this
        // point.
        size_t before = subs().size();
        scripted.push->EmitToken("first-token-000000000000");
        scripted.push->EmitToken("refreshed-token-000000000");
        game.RunFrames(2);
        // Two tokens give two subscriptions to the same topic: a refreshed token needs its own, so
        // repeats are not filtered out.
        ASSERT_EQ(subs().size(), before + 2);
        EXPECT_EQ(subs()[before], c.topic);
        EXPECT_EQ(subs()[before + 1], c.topic);
    }
}

TEST_F(PushTopicsTest, MessagesAreLoggedAndListenersLeaveWithTheComponent) {
    GameSessionData::wasFirebaseInited = GameSessionData::wasRequestNotifCompleted = true;
    game.RunFrames(2);
    EXPECT_EQ(scripted.push->listeners(), 2u);
    scripted.push->EmitMessage({"sender-1", "msg-42", "hello"});
    game.RunFrames(2);
    EXPECT_TRUE(game.Logged("[FCM] Received a new message from: sender-1 | Message ID: msg-42"));

    // Destruction is given a frame to take effect. A listener left behind would then be called for
    // a component that is gone.
    engine::Node::Destroy(node);
    game.RunFrames(1);
    EXPECT_EQ(scripted.push->listeners(), 0u);
    scripted.push->EmitToken("after-destroy-token-0000");
    game.RunFrames(2);
    // No token was sent earlier in this test, so an empty list shows that the late one reached
    // nobody.
    EXPECT_TRUE(subs().empty());
}

// A long token keeps four characters at each end. For a five-letter one those ends would reveal
// everything, so it becomes one star per character.
TEST(PushToken, ShortFormHidesTheMiddle) {
    EXPECT_EQ(FirebaseCloudMessaging::ShortToken("abcdefghijklmnopqrstuvwxyz"), "abcd...wxyz");
    EXPECT_EQ(FirebaseCloudMessaging::ShortToken("short"), "*****");
}
