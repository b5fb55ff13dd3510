/*
 * Logs that no authorisation is asked for, then runs the callback synchronously, before the
 * request returns; an empty callback is skipped.
 */
#include "game/core/Analytics/IosTrackingManager.h"

#include "engine/core/Log.h"

namespace game::core {

void IosTrackingManager::RequestAuthorizationTracking(std::function<void()> onRequestCompleted) {
    engine::Log::Info(std::string(TAG) + "Tracking authorisation is not asked for on this platform.");
    if (onRequestCompleted) onRequestCompleted();
}

}  // namespace game::core
