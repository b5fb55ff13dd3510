/*
 * Configures the scripted notifications from the settings and sends their notes to the log.
 */
#include "engine/services/DesktopNotifications.h"

#include "engine/core/Log.h"

namespace engine {

DesktopNotifications::DesktopNotifications(const ServicesSettings& s) {
    SetMirrorFile(s.notificationsFile);
    // Only the exact text "denied" refuses permission; any other value allows it.
    SetPermission(s.notificationPermission == "denied" ? PermissionStatus::Denied : PermissionStatus::Allowed,
                  s.notificationPermissionFrames);
}

void DesktopNotifications::Note(const std::string& what) { Log::Info("[Notifications Service] " + what); }

}  // namespace engine
