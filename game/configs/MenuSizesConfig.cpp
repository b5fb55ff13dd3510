/*
 * Names the fields that the "MenuSizesConfig" asset can override, reads them into the object and
 * answers tablet questions from the GameConfig.
 */
#include "game/configs/MenuSizesConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "game/configs/GameConfig.h"

namespace game::configs {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(MenuSizesConfig, promoPanelHeightLong, promoPanelHeightWide, promoCenterPanelSpacingLong,
                promoCenterPanelSpacingWide, promoButtonsWidthLong, promoButtonsWidthWide,
                promoButtonsPaddingLeftLong, promoButtonsPaddingLeftWide, collectionBackWidthLong,
                collectionBackWidthWide, itemsGridSidePaddingLong, itemsGridSidePaddingWide,
                itemsGridCellSizeLong, itemsGridCellSizeWide, nonNotchDevicesYOffset, tabletWideYOffset)

bool MenuSizesConfig::LoadAssets() {
    return engine::Config::Read("MenuSizesConfig", *this);
}

// Without a GameConfig the screen counts as a phone.
bool MenuSizesConfig::IsTablet() const {
    return gameConfig_ && gameConfig_->isTablet;
}

// How much narrower a grid cell is on a tablet: 510 - 450 = 60 with the defaults, and 0 on a
// phone.
int MenuSizesConfig::GetGridItemsDelta() const {
    return IsTablet() ? itemsGridCellSizeLong - itemsGridCellSizeWide : 0;
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::MenuSizesConfig)
