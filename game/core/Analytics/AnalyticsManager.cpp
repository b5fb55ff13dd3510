/*
 * Forwards the delayed start and picture openings to the Firebase wrapper, and skips both when no
 * wrapper is set.
 */
#include "game/core/Analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "game/core/Analytics/FirebaseManager.h"

namespace game::core {

void AnalyticsManager::Init() {
    engine::Log::Info(std::string(TAG) + "Try Init Analytics.");
    if (inEditor) return;
    if (auto* f = firebase.get()) f->Init(kFirebaseInitDelaySeconds);
}

void AnalyticsManager::LogOnPicOpen(int categoryId, const std::string& picName) {
    LogOnPicOpen(std::to_string(categoryId), picName);
}

// Category "3" and picture "cat" are sent as "3_cat"; the numeric overload ends here too.
void AnalyticsManager::LogOnPicOpen(const std::string& categoryId, const std::string& picName) {
    if (auto* f = firebase.get()) f->LogOnPicOpen(categoryId + "_" + picName);
}

}  // namespace game::core
