/*
 * Starts the ads service and sets isInitialized only when the service reports back, so the flag
 * stays false for some time after Init() returns.
 */
#include "game/common/AdsManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"

namespace game::common {

void AdsManager::Init() {
    engine::Log::Info(std::string(TAG) + "Init.");
    engine::Ref<AdsManager> self(this);
    engine::Services::Ads().Initialize([self](const std::vector<engine::AdapterStatus>&) {
        if (auto* a = self.get()) {
            a->isInitialized = true;
            engine::Log::Info(std::string(TAG) + "Initialized.");
        }
    });
}

}  // namespace game::common
