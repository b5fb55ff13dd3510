#pragma once
// The reminder on the device's notification service: one channel, at most one scheduled reminder
// (its id kept in the preferences), the next day around the configured hour, texts in turn.
#include <optional>

#include "engine/services/LocalNotifications.h"
#include "game/core/Notifications/Notification.h"

namespace game::core {

class NotificationAndroid : public Notification {
public:
    static constexpr const char* NOTIF_IDENTIFIER = "NOTIF_IDENTIFIER";
    static constexpr const char* kChannelId = "channel_id";
    static constexpr int kTextPairs = 8;
    static constexpr int64_t kRepeatSeconds = 24 * 60 * 60;

    std::string colorIcon = "#FFFFFFFF";
    // Minutes after now of a reminder in local-push testing mode.
    int testingDelayMinutes = 3;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void SendNotification() override;
    void UpdateState(bool on) override;
    void RemovePreviousNotification() override;
    void OnNotificationToggleClick(std::function<void()> authorised, std::function<void()> declined) override;
    engine::Routine RequestAuthorization(std::function<void(bool)> setState) override;

    // The next reminder; advances the stored text index.
    engine::LocalNotification BuildNotification();
    // Tomorrow at hourToShow:m:s (m in 5..59, s in 1..59), or soon in testing mode.
    engine::DateTime FireTime();
    // The index after the stored one: 0, 1, ... 7, 0, ...
    static int NextTextIndex();

    const std::optional<engine::NotificationChannel>& channel() const { return _channel; }

private:
    void RegisterChannel();
    int ScheduleAndStore();

    std::optional<engine::NotificationChannel> _channel;
};

}  // namespace game::core
