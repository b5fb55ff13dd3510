#include "game/configs/AnalyticsConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::configs {

bool AnalyticsConfig::LoadAssets() {
    return engine::Config::Read("AnalyticsConfig", *this);
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::AnalyticsConfig)
