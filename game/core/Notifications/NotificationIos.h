#pragma once
// The other platform's reminder: this build has none, so nothing is scheduled and the permission
// is reported as not given.
#include "game/core/Notifications/Notification.h"

namespace game::core {

class NotificationIos : public Notification {
public:
    void SendNotification() override {}
    void UpdateState(bool) override {}
    void RemovePreviousNotification() override {}
    void OnNotificationToggleClick(std::function<void()>, std::function<void()> declined) override {
        if (declined) declined();
    }
    engine::Routine RequestAuthorization(std::function<void(bool)> setState) override;
};

}  // namespace game::core
