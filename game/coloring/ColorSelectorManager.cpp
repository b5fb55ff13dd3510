/*
 * Sends the wheel's colour and the swatch callback onwards, or does nothing unless both hooks are
 * set.
 */
#include "game/coloring/ColorSelectorManager.h"

namespace game::coloring {

void ColorSelectorManager::OnAddColorButtonClick() {
    if (!finalColor || !addColorAndSwitchToMyColorsPalette) return;
    addColorAndSwitchToMyColorsPalette(GradientColor(finalColor()), _onPaletteColorClick);
}

}  // namespace game::coloring
