/*
 * Keeps notification channels and a schedule in memory and delivers nothing: an entry stays
 * Scheduled until CancelAll, whatever its fire time. RegisterChannel, Schedule and CancelAll
 * change the state first, then note it and write the mirror, so the file shows the state after the
 * change. RequestPermission hands out an object whose answer depends on the frame count, so
 * callers poll it instead of waiting for a callback.
 */
#include "engine/services/ScriptedNotifications.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

const char* NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unavailable: return "Unavailable";
        case NotificationStatus::Unknown: return "Unknown";
        case NotificationStatus::Scheduled: return "Scheduled";
        case NotificationStatus::Delivered: return "Delivered";
    }
    return "Unknown";
}

const char* PermissionStatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Pending: return "Pending";
        case PermissionStatus::Allowed: return "Allowed";
        case PermissionStatus::Denied: return "Denied";
    }
    return "Pending";
}

namespace {
// Pending until the given frame has begun; the answer never comes in the asking frame.
class FramePermission : public PermissionRequest {
public:
    // The answer is fixed here, so a later SetPermission affects only later requests.
    FramePermission(PermissionStatus answer, int64_t readyFrame) : answer_(answer), readyFrame_(readyFrame) {}
    PermissionStatus Status() const override {
        return Time::FrameCount() >= readyFrame_ ? answer_ : PermissionStatus::Pending;
    }

private:
    PermissionStatus answer_;
    int64_t readyFrame_;
};
}  // namespace

void ScriptedNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel.
    channels_[channel.id] = channel;
    Note("Channel registered: " + channel.id);
    WriteMirror();
}

// The channel is not checked: a notification is accepted even if its channel is unregistered or
// disabled.
int ScriptedNotifications::Schedule(const LocalNotification& n, const std::string& channelId) {
    // Ids start at 1 and are not reused after CancelAll, so an old id cannot come to mean a newer
    // notification.
    const int id = nextId_++;
    scheduled_.push_back({id, channelId, n});
    known_.push_back(id);
    Note("Scheduled " + std::to_string(id) + " on " + channelId + " at " + n.fireTime.ToString() + ": " + n.title);
    WriteMirror();
    return id;
}

void ScriptedNotifications::CancelAll() {
    ++cancels_;
    // known_ is kept, so that StatusOf can tell a cancelled id from one never handed out.
    scheduled_.clear();
    Note("Cancelled all");
    WriteMirror();
}

// After Schedule returns 1, StatusOf(1) is Scheduled; after CancelAll it is Unknown, while
// StatusOf(2) is Unavailable because 2 was never handed out. Delivered is not reported here.
NotificationStatus ScriptedNotifications::StatusOf(int id) const {
    for (auto& s : scheduled_)
        if (s.id == id) return NotificationStatus::Scheduled;
    return std::find(known_.begin(), known_.end(), id) != known_.end() ? NotificationStatus::Unknown
                                                                       : NotificationStatus::Unavailable;
}

bool ScriptedNotifications::ChannelEnabled(const std::string& channelId) const {
    // An unregistered channel counts as off; a registered one is on unless it was explicitly
    // disabled.
    if (!channels_.count(channelId)) return false;
    auto it = disabled_.find(channelId);
    return it == disabled_.end() || !it->second;
}

void ScriptedNotifications::SetChannelDisabled(const std::string& channelId, bool disabled) {
    // Kept apart from channels_, so a channel can be disabled before it is registered, and
    // registering it again does not turn it back on.
    disabled_[channelId] = disabled;
}

std::shared_ptr<PermissionRequest> ScriptedNotifications::RequestPermission() {
    ++requests_;
    Note(std::string("Permission requested; answer ") + PermissionStatusName(permission_));
    // At least one frame always passes: a request in frame 10 is answered from frame 11 with
    // pendingFrames_ 0 or 1, and from frame 13 with 3.
    return std::make_shared<FramePermission>(permission_, Time::FrameCount() + std::max(1, pendingFrames_));
}

std::string ScriptedNotifications::mirrorPath() const { return mirror_.empty() ? "" : Files::InData(mirror_); }

void ScriptedNotifications::WriteMirror() const {
    if (mirror_.empty()) return;
    // Built from scratch each time, so cancelled notifications drop out of the document. The
    // disabled flags are not part of it.
    OrderedJson doc;
    OrderedJson channels = OrderedJson::array();
    for (auto& [id, c] : channels_)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"importance", c.importance},
                            {"description", c.description},
                            {"canShowBadge", c.canShowBadge},
                            {"enableLights", c.enableLights},
                            {"enableVibration", c.enableVibration}});
    OrderedJson scheduled = OrderedJson::array();
    for (auto& s : scheduled_)
        scheduled.push_back({{"id", s.id},
                             {"channel", s.channelId},
                             {"title", s.notification.title},
                             {"text", s.notification.text},
                             {"fireTime", s.notification.fireTime.ToString()},
                             {"repeatIntervalSeconds", s.notification.repeatIntervalSeconds},
                             {"smallIcon", s.notification.smallIcon},
                             {"largeIcon", s.notification.largeIcon},
                             {"color", s.notification.color},
                             {"number", s.notification.number}});
    doc["channels"] = channels;
    doc["scheduled"] = scheduled;
    Files::WriteText(mirrorPath(), doc.dump(2) + "\n");
}

}  // namespace engine
