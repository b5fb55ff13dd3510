#pragma once
// Chooses the platform's reminder (this build: always NotificationAndroid) and forwards the
// switch and the permission request to it. GameManagerCore holds it as notificationsManager.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Notifications/Notification.h"

namespace engine {
class Node;
}
namespace game::configs {
class GameConfig;
}

namespace game::core {

class NotificationAndroid;
class NotificationIos;

class NotificationsManager : public engine::Component {
public:
    engine::Ref<NotificationIos> notificationIos;
    engine::Ref<NotificationAndroid> notificationAndroid;
    engine::Ref<Notification> _currentNotification;

    // Adds the manager and both platform components to node, reads "NotificationsConfig" and hooks
    // the settings switch (GameConfig::onNotificationsStateChanged) to UpdateState.
    static NotificationsManager* Create(engine::Node* node, configs::GameConfig* config);

    void Awake() override;

    void UpdateState(bool on);
    // setState gets the answer on a later frame; without a platform component it is false.
    void RequestAuthorization(std::function<void(bool)> setState);

private:
    engine::Routine Forward(std::function<void(bool)> setState);
};

}  // namespace game::core
