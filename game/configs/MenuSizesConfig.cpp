#include "game/configs/MenuSizesConfig.h"

#include "engine/platform/ConfigRead.h"
#include "game/configs/GameConfig.h"

namespace game::configs {

bool MenuSizesConfig::LoadAssets() {
    return engine::Config::Read("MenuSizesConfig", *this);
}

bool MenuSizesConfig::IsTablet() const {
    return gameConfig_ && gameConfig_->isTablet;
}

int MenuSizesConfig::GetGridItemsDelta() const {
    return IsTablet() ? itemsGridCellSizeLong - itemsGridCellSizeWide : 0;
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::MenuSizesConfig)
