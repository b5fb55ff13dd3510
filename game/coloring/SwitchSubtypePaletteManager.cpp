/*
 * Owns the choice of which kind's strip is shown and passes cell operations on to it. SwitcherOf
 * turns a kind into a strip, and callers skip the work when it gives null. Switching kinds is a
 * timed sequence that hides the strip named by curTypeActive, waits, then shows the new one and
 * records it.
 */
#include "game/coloring/SwitchSubtypePaletteManager.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/coloring/ColoringUtils.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/SubtypePaletteSwitcher.h"

namespace game::coloring {

// Each strip reports its selected cell to the palette under myType, so the kinds must be set
// before a selection is reported.
void SwitchSubtypePaletteManager::Start() {
    if (auto* s = baseSwitcher.get()) s->myType = PaletteType::Base;
    if (auto* s = gradientSwitcher.get()) s->myType = PaletteType::Gradient;
    if (auto* s = artSwitcher.get()) s->myType = PaletteType::Art;
    if (auto* s = textureSwitcher.get()) s->myType = PaletteType::Texture;
    if (ColoringUtils::IsTablet()) node()->SetLocalScale({tabletScaleX, 1, 1});
}

SubtypePaletteSwitcher* SwitchSubtypePaletteManager::SwitcherOf(PaletteType type) const {
    switch (type) {
        case PaletteType::Base: return baseSwitcher.get();
        case PaletteType::Gradient: return gradientSwitcher.get();
        case PaletteType::Art: return artSwitcher.get();
        case PaletteType::Texture: return textureSwitcher.get();
        default: return nullptr;
    }
}

void SwitchSubtypePaletteManager::SwitchSubtypesPanel(PaletteType type, bool isRestoringCellsPosition) {
    StartRoutine(SwitchSubtypesPanelCo(type, isRestoringCellsPosition));
}

// The old strip fades during the wait and the new one appears after it. curTypeActive changes only
// after the wait, so until then it still names the strip that was hidden.
engine::Routine SwitchSubtypePaletteManager::SwitchSubtypesPanelCo(PaletteType type, bool isRestoringCellsPosition) {
    // The line is shown for every kind but Texture, and changes at once, ahead of the wait.
    if (auto* l = line.get()) l->SetActive(type != PaletteType::Texture);
    if (auto* s = SwitcherOf(curTypeActive)) s->HideSubtypesPanel();
    co_await engine::Wait::Seconds(timeToSwitch);
    if (auto* s = SwitcherOf(type)) {
        s->ShowSubtypesPanel(isRestoringCellsPosition);
        curTypeActive = type;
    } else if (type == PaletteType::MyColors) {
        // My Colors has no strip but is still recorded, so the next switch finds nothing to hide.
        // For None the previous kind stays recorded.
        curTypeActive = PaletteType::MyColors;
    }
}

// Brings the strip to the page the palette holds for that kind. The instant form uses SetCell,
// which moves even to the current page; the other uses GoToCell, which does not.
void SwitchSubtypePaletteManager::SwitchSelectedSubtypeCell(PaletteType type, bool isInstantly) {
    auto* s = SwitcherOf(type);
    auto* p = freeModePalette.get();
    if (!s || !p || s->GetCellsCount() <= 0) return;
    const int id = p->CurrentPageOf(type);
    if (isInstantly)
        s->SetCell(id);
    else
        s->GoToCell(id);
}

// Hiding blocks touches before the fade and showing allows them only after it. The running fade is
// killed first so that a quick show and hide do not compete over alpha.
void SwitchSubtypePaletteManager::ShowPanel(bool show, float duration) {
    auto* g = canvasGroup.get();
    if (!g) return;
    if (!show) g->blocksRaycasts = false;
    engine::Tweens::Kill(g);
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    engine::Tweens::Fade(g, show ? 1.0f : 0.0f, duration).OnComplete([ref, show] {
        if (auto* gg = ref.get(); gg && show) gg->blocksRaycasts = true;
    });
}

void SwitchSubtypePaletteManager::NextCell(PaletteType type) {
    if (auto* s = SwitcherOf(type)) s->NextCell();
}
void SwitchSubtypePaletteManager::PreviousCell(PaletteType type) {
    if (auto* s = SwitcherOf(type)) s->PreviousCell();
}
// Gives -1 for a kind without a strip, which differs from 0, a strip that holds no cells.
int SwitchSubtypePaletteManager::GetCellsCount(PaletteType type) const {
    auto* s = SwitcherOf(type);
    return s ? s->GetCellsCount() : -1;
}
int SwitchSubtypePaletteManager::GetStartingCellId(PaletteType type) const {
    auto* s = SwitcherOf(type);
    return s ? s->GetStartingCellId() : -1;
}
void SwitchSubtypePaletteManager::SetCell(PaletteType type, int id) {
    if (auto* s = SwitcherOf(type)) s->SetCell(id);
}
void SwitchSubtypePaletteManager::GoToCell(PaletteType type, int id) {
    if (auto* s = SwitcherOf(type)) s->GoToCell(id);
}
void SwitchSubtypePaletteManager::SelectCell(PaletteType type, int id) {
    if (auto* s = SwitcherOf(type)) s->SelectCell(id);
}
void SwitchSubtypePaletteManager::DeselectCell(PaletteType type, int id) {
    if (auto* s = SwitcherOf(type)) s->DeselectCell(id);
}
void SwitchSubtypePaletteManager::DeselectAllCells(PaletteType type) {
    if (auto* s = SwitcherOf(type)) s->DeselectAllCells();
}

}  // namespace game::coloring
