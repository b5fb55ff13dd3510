#pragma once
// Builds the colouring scene's bottom panel for free colouring under its canvas: the swatch pages of
// every kind on their page scrollers, the sub-palette strips (one cell per page, made from the
// palette data so the counts always match), the kind tabs, the tools with the undo button, and the
// brush sizes that slide in above the panel. Layout comes from "FreeModePaletteConfig"; the undo
// action and the click sound are handed in.
#include <functional>
#include <memory>

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasScaler;
}
namespace game::coloring {
class FreeModePalette;
class FreeModeUiManager;
class GeneralUiManager;
struct Palettes;
}  // namespace game::coloring

namespace game::scenes {

struct FreeModePaletteConfig;

class FreeModePaletteUi {
public:
    struct Handlers {
        std::function<void()> onUndo;
        std::function<void()> playClick;
    };
    struct Built {
        coloring::FreeModePalette* palette = nullptr;
        coloring::FreeModeUiManager* uiManager = nullptr;
        coloring::GeneralUiManager* generalUi = nullptr;
    };

    static Built Build(engine::Node* canvas, engine::ui::CanvasScaler* scaler, const FreeModePaletteConfig& cfg,
                       std::shared_ptr<const coloring::Palettes> palettes, Handlers handlers);
};

}  // namespace game::scenes
