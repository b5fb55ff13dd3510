#include "game/configs/AdsConfig.h"

#include "engine/platform/Config.h"

namespace game::configs {

bool AdsConfig::LoadAssets() {
    return engine::Config::Read("AdsConfig", *this);
}

}  // namespace game::configs
