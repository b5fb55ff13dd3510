#include "game/scenes/AppDialogsConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::scenes {

bool AppDialogsConfig::LoadAssets() {
    return engine::Config::Read("AppDialogsConfig", *this);
}

}  // namespace game::scenes

VELMO_CONFIG_READ(game::scenes::AppDialogsConfig)
