#include "game/scenes/PromptDialogsConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::scenes {

bool PromptDialogsConfig::LoadAssets() {
    return engine::Config::Read("PromptDialogsConfig", *this);
}

}  // namespace game::scenes

VELMO_CONFIG_READ(game::scenes::PromptDialogsConfig)
