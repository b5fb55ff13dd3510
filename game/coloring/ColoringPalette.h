#pragma once
// What the colouring scene asks of its palette panel: the current tool and colour, whether its
// pages are built, and the pattern textures by name. The free-mode palette panel implements it;
// the scene treats a missing palette as ready.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/coloring/GradientColor.h"
#include "game/coloring/ToolType.h"

namespace engine {
class Texture;
}

namespace game::coloring {

class ColoringPalette : public engine::Component {
public:
    // A colour chosen on the panel, and whether it is locked (ignored: every colour is usable).
    using ClickAction = std::function<void(const GradientColor&, bool)>;

    virtual void Init(ClickAction onClick) = 0;
    virtual bool palettesInitialized() const = 0;
    virtual ToolType CurrentTool() const = 0;
    virtual void SelectTool(ToolType tool) = 0;
    // Back to the last colouring tool after the eraser or the pipette.
    virtual void ReturnPreviousColoringTool(bool playSound) = 0;
    virtual GradientColor GetCurColor() const = 0;
    virtual void SelectCurColor() {}
    // The first pattern of that name, or none.
    virtual std::shared_ptr<engine::Texture> GetColorTextureByName(const std::string& name) const = 0;
    // The undo button follows the history.
    virtual void UpdateUndoRedo(bool undoReady) {}
    virtual void SavePaletteData() {}
    virtual void ClearPalette() {}
    virtual void ShowUi() {}
    virtual void HideUi() {}
    // Painting follows the tool: the scene hands in how to switch brush input.
    std::function<void(bool)> setEnabledPainting;
    // The painter's colour and brush size (a fraction of the picture), as the panel chooses them.
    std::function<void(const GradientColor&)> setPainterColor;
    std::function<void(float)> setBrushSize;
};

}  // namespace game::coloring
