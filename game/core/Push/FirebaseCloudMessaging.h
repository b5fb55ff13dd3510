#pragma once
// Subscribes the device to this edition's cloud-messaging topic once analytics is up and the
// notification permission has been answered, and again on every new token.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct PushMessage;
}
namespace game::configs {
class GameConfig;
}

namespace game::core {

class FirebaseCloudMessaging : public engine::Component {
public:
    static constexpr const char* TAG = "[FCM] ";

    std::string topic_velmo_dorsel_all;
    std::string topic_for_testing;
    // isTestingCloudPush; wired by the owner.
    configs::GameConfig* config = nullptr;

    FirebaseCloudMessaging();

    void Start() override;
    void OnDestroy() override;

    // The token as logged: enough to tell tokens apart, not enough to address the device.
    static std::string ShortToken(const std::string& token);

private:
    engine::Routine WaitAndSubscribe();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);

    engine::EventHandlerId tokenHandler_ = 0;
    engine::EventHandlerId messageHandler_ = 0;
    bool listening_ = false;
};

}  // namespace game::core
