#include "game/scenes/AppDialogsConfig.h"

#include "engine/platform/Config.h"

namespace game::scenes {

bool AppDialogsConfig::LoadAssets() {
    return engine::Config::Read("AppDialogsConfig", *this);
}

}  // namespace game::scenes
