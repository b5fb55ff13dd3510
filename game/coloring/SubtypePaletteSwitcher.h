#pragma once
// One sub-palette strip: a clamped snap row of cells, one per swatch page of its kind, kept in step
// with that kind's pages both ways. A tap on a distant cell spins the strip towards it one cell a
// frame; every step moves towards the target from where the strip is, so a drag during the spin
// cannot carry it past for ever, and a spin that cannot move (or runs too long) ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/coloring/PaletteType.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui
namespace game::common {
class ClampedHorizontalScrollSnap;
}

namespace game::coloring {

class FreeModePalette;
class SubtypePaletteCell;

class SubtypePaletteSwitcher : public engine::Component {
public:
    static constexpr const char* TAG = "[Subtype Palette] ";
    // A spin gives up after this many frames.
    static constexpr int kMaxSpinFrames = 240;

    engine::Ref<FreeModePalette> freeModePalette;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<common::ClampedHorizontalScrollSnap> scroll;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<SubtypePaletteCell>> subtypeCells;
    float timeToSwitch = 0.25f;
    engine::RoutineHandle currentRoutine;
    PaletteType myType = PaletteType::None;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCell(int idCell);
    void GoToCell(int idCell);
    void NextCell();
    void PreviousCell();
    void SelectCell(int idCell);
    void DeselectCell(int idCell);
    void DeselectAllCells();
    void ShowSubtypesPanel(bool isRestoringCellsPosition);
    void HideSubtypesPanel();
    void UpdateViewCells();
    int GetCellsCount() const { return int(subtypeCells.size()); }
    int GetPrevCellId() const;
    int GetStartingCellId() const;
    int CurrentCell() const;
    bool spinning() const { return !currentRoutine.IsDone(); }

    void OnClickCell(int targetCellId);

private:
    void BuildCells();
    void Hook();
    void Unhook();
    void OnTouchSubtypesScroll();
    void OnReleaseSubtypesScroll();
    engine::Routine Spin(int targetId);
    engine::Routine UpdateViewCellsCo();
    bool hooked_ = false;
    bool built_ = false;
    engine::EventHandlerId startId_ = 0, changedId_ = 0, endId_ = 0;
};

}  // namespace game::coloring
