#pragma once
// The free-mode tool panel around the palette: shown and hidden as one group, and the undo button
// that follows the history (there is no redo: its button stays hidden).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace game::coloring {

class FreeModePalette;

class FreeModeUiManager : public engine::Component {
public:
    engine::Ref<FreeModePalette> palette;
    engine::Ref<engine::ui::Button> undo;
    engine::Ref<engine::ui::Button> redo;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    bool isActiveUi = false;
    engine::Event<bool> onVisibleUiChanged;

    void Awake() override;
    void ShowUi();
    void HideUi();
    void UpdateUndoRedo(bool undoReady);
};

}  // namespace game::coloring
