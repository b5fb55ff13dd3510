#pragma once
// One platform's daily reminder: scheduled when the app goes to the background, replaced on every
// pause, and the permission request of the start-up.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game::configs {
class GameConfig;
}

namespace game::core {

class Notification : public engine::Component {
public:
    static constexpr const char* TAG = "[Push] ";

    int hourToShow = 17;
    std::string notifId = "_notification_01";
    // The switches (notificationsOn, isTestingLocalPush); wired by the owner.
    configs::GameConfig* config = nullptr;

    virtual void SendNotification() = 0;
    virtual void UpdateState(bool on) = 0;
    virtual void RemovePreviousNotification() = 0;
    virtual void OnNotificationToggleClick(std::function<void()> authorised,
                                           std::function<void()> declined) = 0;
    // The base asks nobody: it yields once and reports nothing.
    virtual engine::Routine RequestAuthorization(std::function<void(bool)> setState);
};

}  // namespace game::core
