/*
 * Nothing is registered until the session reports both the Firebase start and the answered
 * notification request. Then the token and message handlers are added and permission is requested
 * from the push service. An arriving token leads to a topic subscription, while an arriving
 * message is only logged. The handler ids are kept so that destruction can undo the registration.
 */
#include "game/core/Push/FirebaseCloudMessaging.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"

namespace game::core {

FirebaseCloudMessaging::FirebaseCloudMessaging()
    : topic_velmo_dorsel_all("velmo_dorsel_all_android"), topic_for_testing("topic_test") {}

void FirebaseCloudMessaging::Start() {
    StartRoutine(WaitAndSubscribe());
}

engine::Routine FirebaseCloudMessaging::WaitAndSubscribe() {
    // Both flags must be true in the same check; until then the routine stays here and no handler
    // exists.
    co_await engine::Wait::Until(
        [] { return GameSessionData::wasFirebaseInited && GameSessionData::wasRequestNotifCompleted; });
    engine::Log::Info(std::string(TAG) + "Start.");
    auto& push = engine::Services::Push();
    // The handlers capture this directly, so OnDestroy has to remove them. Adding them before
    // RequestPermission means a token delivered because of that call finds its handler.
    tokenHandler_ = push.AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageHandler_ = push.AddMessageReceived([this](const engine::PushMessage& m) { OnMessageReceived(m); });
    listening_ = true;
    push.RequestPermission();
}

void FirebaseCloudMessaging::OnDestroy() {
    // Destroyed while still waiting for the flags: the ids were never assigned, so there is
    // nothing to remove.
    if (!listening_) return;
    auto& push = engine::Services::Push();
    push.RemoveTokenReceived(tokenHandler_);
    push.RemoveMessageReceived(messageHandler_);
    listening_ = false;
}

std::string FirebaseCloudMessaging::ShortToken(const std::string& token) {
    // Short tokens are masked whole, since eight visible characters would give away most of them.
    // Twelve characters become twelve asterisks; "ABCDEFGHIJKLM", with thirteen, becomes
    // "ABCD...JKLM".
    if (token.size() <= 12) return std::string(token.size(), '*');
    return token.substr(0, 4) + "..." + token.substr(token.size() - 4);
}

void FirebaseCloudMessaging::OnTokenReceived(const std::string& token) {
    engine::Log::Info(std::string(TAG) + "Received Registration Token: " + ShortToken(token));
    // The test flag is read on each token, and without a config the general topic is used.
    const std::string& topic =
        config && config->isTestingCloudPush ? topic_for_testing : topic_velmo_dorsel_all;
    engine::Log::Info(std::string(TAG) + "Subscribe to topic - " + topic);
    engine::Services::Push().SubscribeTopic(topic);
}

void FirebaseCloudMessaging::OnMessageReceived(const engine::PushMessage& message) {
    engine::Log::Info(std::string(TAG) + "Received a new message from: " + message.from +
                      " | Message ID: " + message.messageId);
}

}  // namespace game::core
