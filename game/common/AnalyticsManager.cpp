/*
 * Starts analytics by checking the back-end's dependencies; isReady turns true only if the answer
 * is Available, and any other status leaves it false.
 */
#include "game/common/AnalyticsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"

namespace game::common {

void AnalyticsManager::Init() {
    engine::Log::Info(std::string(TAG) + "Init.");
    engine::Ref<AnalyticsManager> self(this);
    engine::Services::AnalyticsService().CheckAndFixDependencies([self](engine::DependencyStatus status) {
        auto* a = self.get();
        if (!a) return;
        a->isReady = status == engine::DependencyStatus::Available;
        engine::Log::Info(std::string(TAG) + "Dependencies: " + engine::DependencyStatusName(status));
    });
}

}  // namespace game::common
