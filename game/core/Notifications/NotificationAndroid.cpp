/*
 * Schedules one daily repeating reminder when the app is paused and remembers its id in the
 * preferences. That stored id marks that something is scheduled, so removal still works after a
 * restart of the app. Each reminder built takes the next text pair and a partly random time. The
 * config switch decides whether a reminder stays scheduled, and the permission request reports its
 * result through a callback.
 */
#include "game/core/Notifications/NotificationAndroid.h"

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "game/configs/GameConfig.h"
#include "game/utils/CommonStrings.h"

namespace game::core {

using engine::Preferences;
using engine::Services;

void NotificationAndroid::Start() {
    RegisterChannel();
}

void NotificationAndroid::RegisterChannel() {
    engine::NotificationChannel c;
    c.id = kChannelId;
    c.name = "Main";
    c.importance = 4;
    c.description = "Generic notifications";
    c.canShowBadge = false;
    c.enableLights = false;
    c.enableVibration = false;
    Services::Notifications().RegisterChannel(c);
    _channel = c;
}

void NotificationAndroid::OnApplicationPause(bool paused) {
    if (paused) {
        SendNotification();
    } else {
        // Read as the device would hand it over; the game does nothing with it.
        (void)Services::Notifications().LastIntent();
    }
}

// Removal comes before the switch is checked, so a pause with notifications off also clears a
// reminder left from before.
void NotificationAndroid::SendNotification() {
    RemovePreviousNotification();
    if (!config || !config->notificationsOn) return;
    ScheduleAndStore();
}

int NotificationAndroid::ScheduleAndStore() {
    // Covers calls that arrive before Start has registered the channel.
    if (!_channel) RegisterChannel();
    engine::LocalNotification n = BuildNotification();
    int id = Services::Notifications().Schedule(n, kChannelId);
    Preferences::SetInt(NOTIF_IDENTIFIER, id);
    return id;
}

void NotificationAndroid::UpdateState(bool on) {
    if (on)
        SendNotification();
    else
        RemovePreviousNotification();
}

// Without a stored id nothing is cancelled. With one, all of the app's notifications are
// cancelled, not just that id.
void NotificationAndroid::RemovePreviousNotification() {
    if (!Preferences::HasKey(NOTIF_IDENTIFIER)) return;
    Services::Notifications().CancelAll();
    Preferences::DeleteKey(NOTIF_IDENTIFIER);
}

// Schedules a reminder even with the switch off, because its status is what shows whether the
// device accepts one. The status is read before the removal below, which would otherwise disturb
// the answer.
void NotificationAndroid::OnNotificationToggleClick(std::function<void()> authorised,
                                                    std::function<void()> declined) {
    int id = ScheduleAndStore();
    auto& service = Services::Notifications();
    bool channelOn = service.ChannelEnabled(kChannelId);
    auto status = service.StatusOf(id);
    bool known =
        status == engine::NotificationStatus::Scheduled || status == engine::NotificationStatus::Delivered;
    if (!config || !config->notificationsOn) RemovePreviousNotification();
    if (channelOn && known) {
        if (authorised) authorised();
    } else if (declined) {
        declined();
    }
}

// Polls once per frame until the request is settled. A null request skips the wait and reports
// false.
engine::Routine NotificationAndroid::RequestAuthorization(std::function<void(bool)> setState) {
    std::shared_ptr<engine::PermissionRequest> request = Services::Notifications().RequestPermission();
    while (request && request->Status() == engine::PermissionStatus::Pending) co_await engine::Wait::Frame();
    bool allowed = request && request->Status() == engine::PermissionStatus::Allowed;
    if (setState) setState(allowed);
}

int NotificationAndroid::NextTextIndex() {
    // The default of -1 makes the first index 0; a stored 6 gives 7, and a stored 7 wraps to 0.
    int stored = Preferences::GetInt(utils::CommonStrings::PreviousNotifIndex, -1);
    return stored < kTextPairs - 1 ? stored + 1 : 0;
}

engine::DateTime NotificationAndroid::FireTime() {
    auto& clock = engine::Clock::Get();
    engine::DateTime now = clock.LocalNow();
    int offset = clock.LocalOffsetSeconds();
    if (config && config->isTestingLocalPush)
        return engine::DateTime::FromUnix(now.unixSeconds + int64_t(testingDelayMinutes) * 60, offset);
    int minute = engine::Random::Range(5, 60);
    int second = engine::Random::Range(1, 60);
    // The clock fields are local, so this is local midnight as a Unix time: at 10:20:30 it
    // subtracts 37230 seconds.
    int64_t midnight = now.unixSeconds - (now.hour * 3600 + now.minute * 60 + now.second);
    // With hour 17, minute 5 and second 1 this adds 61501 seconds to midnight plus a full day,
    // giving 17:05:01 tomorrow even if that time is still ahead today.
    int64_t fire = midnight + hourToShow * 3600 + minute * 60 + second + kRepeatSeconds;
    return engine::DateTime::FromUnix(fire, offset);
}

engine::LocalNotification NotificationAndroid::BuildNotification() {
    engine::LocalNotification n;
    n.fireTime = FireTime();
    int index = NextTextIndex();
    // Stored on every build, so each call uses up a text pair, including one made by the toggle.
    Preferences::SetInt(utils::CommonStrings::PreviousNotifIndex, index);
    const std::string i = std::to_string(index);
    n.title = engine::Localization::Get("Notification/" + i + "/Title");
    n.text = engine::Localization::Get("Notification/" + i + "/Text");
    n.repeatIntervalSeconds = kRepeatSeconds;
    n.smallIcon = "small";
    n.largeIcon = "large";
    n.color = colorIcon;
    n.number = 1;
    engine::Log::Warning(std::string(TAG) + "Send notif. Title: " + n.title + " | Text: " + n.text +
                         " | Fire time: " + n.fireTime.ToString());
    return n;
}

}  // namespace game::core
