#pragma once
// Routes strip operations by kind to the Base, Gradient, Art and Texture strips; My Colors and None
// have no strip and every operation ignores them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/coloring/PaletteType.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
}

namespace game::coloring {

class FreeModePalette;
class SubtypePaletteSwitcher;

class SwitchSubtypePaletteManager : public engine::Component {
public:
    engine::Ref<FreeModePalette> freeModePalette;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> line;
    engine::Ref<SubtypePaletteSwitcher> baseSwitcher;
    engine::Ref<SubtypePaletteSwitcher> gradientSwitcher;
    engine::Ref<SubtypePaletteSwitcher> artSwitcher;
    engine::Ref<SubtypePaletteSwitcher> textureSwitcher;
    PaletteType curTypeActive = PaletteType::Base;
    float timeToSwitch = 0.25f;
    // On a tablet the strips are stretched sideways by this much: the cells stand further apart.
    float tabletScaleX = 1.5f;

    void Start() override;

    SubtypePaletteSwitcher* SwitcherOf(PaletteType type) const;
    void SwitchSubtypesPanel(PaletteType type, bool isRestoringCellsPosition);
    void SwitchSelectedSubtypeCell(PaletteType type, bool isInstantly);
    void ShowPanel(bool show, float duration);
    void NextCell(PaletteType type);
    void PreviousCell(PaletteType type);
    int GetCellsCount(PaletteType type) const;
    int GetStartingCellId(PaletteType type) const;
    void SetCell(PaletteType type, int id);
    void GoToCell(PaletteType type, int id);
    void SelectCell(PaletteType type, int id);
    void DeselectCell(PaletteType type, int id);
    void DeselectAllCells(PaletteType type);

private:
    engine::Routine SwitchSubtypesPanelCo(PaletteType type, bool isRestoringCellsPosition);
};

}  // namespace game::coloring
