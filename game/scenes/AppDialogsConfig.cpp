#include "game/scenes/AppDialogsConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(AppDialogsConfig, backdropColor, panelColor, textColor, buttonColor, secondaryButtonColor,
                buttonTextColor, progressBackColor, progressFillColor, panelWidth, panelHeight,
                offlinePopupHeight, buttonWidth, buttonHeight, fontSize, buttonFontSize, progressWidth,
                progressHeight, buttonSpacing, textMargin, titleHeight, percentWidth, percentHeight,
                closeSize, closeInset, notLoadedTextHeight, notLoadedTextY, previewMargin, previewTitleGap,
                layoutScale)

bool AppDialogsConfig::LoadAssets() {
    return engine::Config::Read("AppDialogsConfig", *this);
}

}  // namespace game::scenes

VELMO_CONFIG_READ(game::scenes::AppDialogsConfig)
