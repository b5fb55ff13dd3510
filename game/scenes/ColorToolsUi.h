#pragma once
// Builds the colouring scene's colour tools as an editor's prefabs would be: the colour selector
// dialog (wheel, knob, saturation and value sliders, the composed colour, add and close) with the
// button that opens it, the picker's loupe, and the two keepers of the recent colours. What the
// buttons do outside the tools comes in as handlers. The dialog and the loupe are built inactive.
#include <functional>

namespace engine {
class Node;
}
namespace game::coloring {
class ColorCircleManager;
class ColorSelector;
class DeviceCanvasScaler;
class PipetteSelector;
class PipetteTool;
}  // namespace game::coloring
namespace game::dialogs {
class ColorSelectorDialog;
}

namespace game::scenes {

struct ColorToolsConfig;

class ColorToolsUi {
public:
    struct Handlers {
        // The add button: the wheel's colour into the recent colours.
        std::function<void()> onAdd;
        // The open button's click sound.
        std::function<void()> playClick;
    };
    struct Built {
        dialogs::ColorSelectorDialog* dialog = nullptr;
        coloring::ColorCircleManager* wheel = nullptr;
        coloring::PipetteSelector* loupe = nullptr;
        coloring::PipetteTool* pipetteTool = nullptr;
        coloring::ColorSelector* colorSelector = nullptr;
    };

    static Built Build(engine::Node* canvas, coloring::DeviceCanvasScaler* scaler, const ColorToolsConfig& cfg,
                       Handlers handlers);
    // Back closes the selector.
    static void RegisterBackKey();
};

}  // namespace game::scenes
