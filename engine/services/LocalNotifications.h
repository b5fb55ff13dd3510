#pragma once
// Local notifications: channels, scheduling with a repeat, cancelling, and the permission, whose
// request is polled once a frame until it stops being pending.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // 4 = high
    std::string description;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;  // local time
    int64_t repeatIntervalSeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string color;  // "#RRGGBBAA"
    int number = 0;     // badge
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };
const char* NotificationStatusName(NotificationStatus status);

enum class PermissionStatus { Pending, Allowed, Denied };
const char* PermissionStatusName(PermissionStatus status);

class PermissionRequest {
public:
    virtual ~PermissionRequest() = default;
    virtual PermissionStatus Status() const = 0;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the new notification's id.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    virtual bool ChannelEnabled(const std::string& channelId) const = 0;
    // The notification that opened the app, if one did.
    virtual std::optional<int> LastIntent() const = 0;
    virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
};

}  // namespace engine
