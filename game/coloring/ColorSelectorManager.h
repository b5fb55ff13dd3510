#pragma once
// The colour wheel's add button: the wheel's colour, as a plain colour, joins the selector's recent
// colours. The wheel and its swatches are reached through the hooks below (unset: not there).
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Color32.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

class ColorSelectorManager : public engine::Component {
public:
    using ColorAction = std::function<void(const GradientColor&)>;

    // ColorCircleManager: the wheel's final colour.
    std::function<engine::Color32()> finalColor;
    // The selector's PipetteTool.AddColorAndSwitchToMyColorsPalette (colour, its swatch's callback).
    std::function<void(const GradientColor&, ColorAction)> addColorAndSwitchToMyColorsPalette;
    // Run when one of the selector's swatches is chosen; the free-mode controller sets it.
    ColorAction _onPaletteColorClick;

    void Init(ColorAction onPaletteColorClick) { _onPaletteColorClick = std::move(onPaletteColorClick); }
    void OnAddColorButtonClick();
};

}  // namespace game::coloring
