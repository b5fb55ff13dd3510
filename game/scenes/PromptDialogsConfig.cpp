#include "game/scenes/PromptDialogsConfig.h"

#include "engine/platform/Config.h"

namespace game::scenes {

bool PromptDialogsConfig::LoadAssets() {
    return engine::Config::Read("PromptDialogsConfig", *this);
}

}  // namespace game::scenes
