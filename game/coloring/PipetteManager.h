#pragma once
// The picker tool's on/off state and what a picked colour does: it becomes the current colour and
// the brush's, joins the recent colours (switching the palette to them), turns the picker off and
// puts the colour wheel on it. The touch camera reads IsPipetteActive to let a drag move the loupe.
//
// The recent-colour swatches, the loupe and the wheel are reached through the hooks below, which
// the scene wires to those tools; a hook left unset is a tool the scene does not have.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color32.h"
#include "game/coloring/GradientColor.h"

namespace engine {
struct VectorPicture;
}
namespace game::geometry {
class SVGLayersColorsModifier;
}

namespace game::coloring {

class ColoringFreeModeManager;
class FreeModeData;

class PipetteManager : public engine::Component {
public:
    using ColorAction = std::function<void(const GradientColor&)>;

    // PipetteTool.AddColorAndSwitchToMyColorsPalette (colour, the callback its swatch runs).
    std::function<void(const GradientColor&, ColorAction)> addColorAndSwitchToMyColorsPalette;
    // PipetteSelector.SetActiveState: the loupe shown or hidden.
    std::function<void(bool)> setLoupeActive;
    // ColorCircleManager.SetColor: the colour wheel put on a colour.
    std::function<void(engine::Color32)> setWheelColor;
    // PaintController.SetColor: the brush takes the colour.
    ColorAction setBrushColor;

    void Init(std::shared_ptr<const engine::VectorPicture> asset, FreeModeData* data,
              ColoringFreeModeManager* freeModeManager, geometry::SVGLayersColorsModifier* modifier,
              std::function<void(bool)> onPipetteClick, ColorAction onPipettedColorClick);
    bool IsPipetteActive() const { return _isPipetteActive; }
    // Acts only on a change of state.
    void SetPipetteState(bool state);
    void OnPipetteButtonClick();
    // The loupe released over a colour.
    void DoPipette(const GradientColor& color);

private:
    ColoringFreeModeManager* _freeModeManager = nullptr;
    std::shared_ptr<const engine::VectorPicture> _svgAsset;
    FreeModeData* _data = nullptr;
    bool _isPipetteActive = false;
    std::function<void(bool)> _onPipetteClick;
    ColorAction _onPipettedColorClick;
};

}  // namespace game::coloring
