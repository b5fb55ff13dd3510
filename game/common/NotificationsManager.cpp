/*
 * Asks the device for notification permission and waits in a routine, frame by frame, until the
 * request is no longer pending.
 */
#include "game/common/NotificationsManager.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game::common {

void NotificationsManager::RequestAuthorization(std::function<void(bool)> callback) {
    StartRoutine(PermissionRoutine(std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it.
engine::Routine NotificationsManager::PermissionRoutine(std::function<void(bool)> callback) {
    std::shared_ptr<engine::PermissionRequest> request = engine::Services::Notifications().RequestPermission();
    engine::Log::Info(std::string(TAG) + "Permission requested.");
    // A null request ends the wait at once and counts as denied below, so the callback still gets
    // an answer.
    co_await engine::Wait::Until(
        [request] { return !request || request->Status() != engine::PermissionStatus::Pending; });
    bool allowed = request && request->Status() == engine::PermissionStatus::Allowed;
    engine::Log::Info(std::string(TAG) + "Permission " + (allowed ? "allowed." : "denied."));
    if (callback) callback(allowed);
}

}  // namespace game::common
