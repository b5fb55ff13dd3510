#include "game/configs/AnalyticsConfig.h"

#include "engine/platform/Config.h"

namespace game::configs {

bool AnalyticsConfig::LoadAssets() {
    return engine::Config::Read("AnalyticsConfig", *this);
}

}  // namespace game::configs
