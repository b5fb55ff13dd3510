/*
 * Holds the picker's on/off flag and sends a picked colour on through optional callbacks. Button
 * clicks and DoPipette both change the flag through SetPipetteState, which also shows or hides the
 * loupe.
 */
#include "game/coloring/PipetteManager.h"

#include "game/coloring/FreeModeData.h"

namespace game::coloring {

// data is kept as a plain pointer and written at each pick, so it must stay alive as long as picks
// can happen.
void PipetteManager::Init(std::shared_ptr<const engine::VectorPicture> asset, FreeModeData* data,
                          ColoringFreeModeManager* freeModeManager, geometry::SVGLayersColorsModifier*,
                          std::function<void(bool)> onPipetteClick, ColorAction onPipettedColorClick) {
    _svgAsset = std::move(asset);
    _data = data;
    _freeModeManager = freeModeManager;
    _onPipetteClick = std::move(onPipetteClick);
    _onPipettedColorClick = std::move(onPipettedColorClick);
}

void PipetteManager::SetPipetteState(bool state) {
    if (state == _isPipetteActive) return;
    // The flag changes before the hook runs, so a hook that asks for the same state again returns
    // at once.
    _isPipetteActive = state;
    if (setLoupeActive) setLoupeActive(state);
}

void PipetteManager::OnPipetteButtonClick() {
    SetPipetteState(!_isPipetteActive);
    // Only the button reports through this callback; a switch-off by DoPipette or a direct
    // SetPipetteState call does not.
    if (_onPipetteClick) _onPipetteClick(_isPipetteActive);
}

void PipetteManager::DoPipette(const GradientColor& color) {
    if (_data) _data->CurrentGradient = color;
    if (setBrushColor) setBrushColor(color);
    if (addColorAndSwitchToMyColorsPalette) addColorAndSwitchToMyColorsPalette(color, _onPipettedColorClick);
    SetPipetteState(false);
    if (setWheelColor) setWheelColor(color.firstColor);
}

}  // namespace game::coloring
