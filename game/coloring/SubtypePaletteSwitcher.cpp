/*
 * Builds the strip's cells, listens to its snap scroller and keeps the selected cell in step with
 * the swatch pages held by the palette. A tap on a cell starts a spin that moves the scroller; the
 * scroller's events then deselect the cells, turn the palette's pages and select the cell it ends
 * on. So moves are asked of the scroller, and the cells' look follows from its events. The palette
 * also carries state shared with the strip: whether the pages are being touched and whether a spin
 * is running.
 */
#include "game/coloring/SubtypePaletteSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/SubtypePaletteCell.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"

namespace game::coloring {

void SubtypePaletteSwitcher::Start() {
    BuildCells();
}

// Runs once, guarded by built_, so a second call cannot register the click listeners again. The
// callbacks hold a Ref and test it at each call instead of relying on a raw pointer.
void SubtypePaletteSwitcher::BuildCells() {
    if (built_) return;
    built_ = true;
    subtypeCells.clear();
    auto* c = content.get();
    if (!c) return;
    engine::Ref<SubtypePaletteSwitcher> self(this);
    int i = 0;
    for (engine::Node* child : c->node()->Children()) {
        auto* cell = child->GetComponentInChildren<SubtypePaletteCell>(true);
        if (!cell) continue;
        // The counter advances only for children that hold a cell, so an id is also the index in
        // subtypeCells: cell, spacer, cell gives ids 0 and 1. SelectCell, DeselectCell and
        // OnClickCell rely on that match.
        cell->SetId(i++);
        cell->AddListenerOnClick(
            [self](int id) {
                if (auto* s = self.get()) s->OnClickCell(id);
            },
            [self] {
                auto* s = self.get();
                if (auto* p = s ? s->freeModePalette.get() : nullptr) p->PlayClick();
            });
        cell->OnTouchCell = [self] {
            if (auto* s = self.get()) s->OnTouchSubtypesScroll();
        };
        cell->OnReleaseCell = [self] {
            if (auto* s = self.get()) s->OnReleaseSubtypesScroll();
        };
        subtypeCells.emplace_back(cell);
    }
}

void SubtypePaletteSwitcher::OnEnable() {
    Hook();
}

void SubtypePaletteSwitcher::OnDisable() {
    Unhook();
}

// hooked_ keeps repeated enabling from adding the handlers twice. The three ids are kept because
// Unhook needs them to remove exactly these handlers. The touch and release callbacks are single
// slots, so they are assigned here and cleared there.
void SubtypePaletteSwitcher::Hook() {
    auto* s = scroll.get();
    if (!s || hooked_) return;
    hooked_ = true;
    engine::Ref<SubtypePaletteSwitcher> self(this);
    startId_ = s->OnSelectionChangeStartEvent.Add([self] {
        if (auto* me = self.get()) me->DeselectAllCells();
    });
    changedId_ = s->OnSelectionPageChangedEvent.Add([self](int id) {
        auto* me = self.get();
        auto* p = me ? me->freeModePalette.get() : nullptr;
        // Pages follow the strip unless the change came from a drag of the pages.
        if (p && !p->isPaletteTouched) p->GoToPalettePage(id);
    });
    // Touch blocking is lifted here as well as on release, and before SelectCell reports the new
    // page to the palette.
    endId_ = s->OnSelectionChangeEndEvent.Add([self](int id) {
        auto* me = self.get();
        if (!me) return;
        if (auto* p = me->freeModePalette.get()) p->SetPalettesTouchBlocking(false);
        me->SelectCell(id);
    });
    s->OnTuchScroll = [self] {
        if (auto* me = self.get()) me->OnTouchSubtypesScroll();
    };
    s->OnReleaseScroll = [self] {
        if (auto* me = self.get()) me->OnReleaseSubtypesScroll();
    };
}

void SubtypePaletteSwitcher::Unhook() {
    auto* s = scroll.get();
    if (!s || !hooked_) return;
    hooked_ = false;
    s->OnSelectionChangeStartEvent.Remove(startId_);
    s->OnSelectionPageChangedEvent.Remove(changedId_);
    s->OnSelectionChangeEndEvent.Remove(endId_);
    s->OnTuchScroll = nullptr;
    s->OnReleaseScroll = nullptr;
}

void SubtypePaletteSwitcher::OnTouchSubtypesScroll() {
    auto* p = freeModePalette.get();
    if (!p) return;
    // Clearing this flag hands the lead to the strip: the page-changed handler turns the pages
    // only while it is false.
    p->isPaletteTouched = false;
    p->SetPalettesTouchBlocking(true);
    // Choosing swatches makes no sense with the eraser, so the earlier colouring tool comes back
    // first and the current colour is then selected for it.
    if (p->CurrentTool() == ToolType::Erase) {
        p->ReturnPreviousColoringTool(false);
        p->SelectCurColor();
    }
}

void SubtypePaletteSwitcher::OnReleaseSubtypesScroll() {
    if (auto* p = freeModePalette.get()) p->SetPalettesTouchBlocking(false);
}

int SubtypePaletteSwitcher::CurrentCell() const {
    auto* s = scroll.get();
    return s ? s->CurrentPage() : 0;
}

// Sends the scroller to the page even when it is already there; GoToCell skips that case. Both do
// nothing until cells exist.
void SubtypePaletteSwitcher::SetCell(int idCell) {
    if (subtypeCells.empty()) return;
    if (auto* s = scroll.get()) s->GoToScreen(idCell);
}

void SubtypePaletteSwitcher::GoToCell(int idCell) {
    if (subtypeCells.empty()) return;
    if (auto* s = scroll.get(); s && idCell != s->CurrentPage()) s->GoToScreen(idCell);
}

void SubtypePaletteSwitcher::NextCell() {
    if (subtypeCells.empty()) return;
    if (auto* s = scroll.get()) s->NextScreen();
}

void SubtypePaletteSwitcher::PreviousCell() {
    if (subtypeCells.empty()) return;
    if (auto* s = scroll.get()) s->PreviousScreen();
}

// Sets the look of the whole row and then tells the palette. With five cells and id 2, cells 0 and
// 1 step left, 3 and 4 step right, and cell 2 is centred and grows. An id outside the row falls
// back to 0, and the palette receives that corrected id.
void SubtypePaletteSwitcher::SelectCell(int idCell) {
    if (subtypeCells.empty()) return;
    const int count = int(subtypeCells.size());
    if (idCell < 0 || idCell >= count) idCell = 0;
    // Cells before the chosen one step left, cells after it right, in sibling order.
    SubtypePaletteCell* target = subtypeCells[size_t(idCell)].get();
    // Turns true when the loop passes the target, which is what splits the row into left and
    // right.
    bool after = false;
    for (auto& ref : subtypeCells) {
        SubtypePaletteCell* c = ref.get();
        if (!c) continue;
        if (c == target) {
            after = true;
            continue;
        }
        if (after)
            c->MoveRight();
        else
            c->MoveLeft();
    }
    if (target) {
        target->MoveCenter();
        target->Select();
    }
    if (auto* p = freeModePalette.get()) p->SetCurrentPaletteIdByType(myType, idCell);
}

// The other cells stepped aside for the selected one, so the whole row returns to centre, even
// when the id matches no cell.
void SubtypePaletteSwitcher::DeselectCell(int idCell) {
    if (subtypeCells.empty()) return;
    if (idCell >= 0 && idCell < int(subtypeCells.size()))
        if (auto* c = subtypeCells[size_t(idCell)].get()) c->Deselect();
    for (auto& ref : subtypeCells)
        if (auto* c = ref.get()) c->MoveCenter();
}

void SubtypePaletteSwitcher::DeselectAllCells() {
    for (auto& ref : subtypeCells)
        if (auto* c = ref.get()) {
            c->Deselect();
            c->MoveCenter();
        }
}

void SubtypePaletteSwitcher::ShowSubtypesPanel(bool) {
    auto* g = canvasGroup.get();
    if (!g) return;
    // Each showing fades in from fully transparent, whatever alpha an interrupted fade left
    // behind. Killing the running fade keeps two tweens from pulling the same group.
    g->SetAlpha(0);
    engine::Tweens::Kill(g);
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    // Raycasts come on only once the fade completes, while HideSubtypesPanel turns them off before
    // its fade, so a half-visible strip that was hidden takes no taps.
    engine::Tweens::Fade(g, 1.0f, timeToSwitch).OnComplete([ref] {
        if (auto* gg = ref.get()) gg->blocksRaycasts = true;
    });
}

void SubtypePaletteSwitcher::HideSubtypesPanel() {
    auto* g = canvasGroup.get();
    if (!g) return;
    g->blocksRaycasts = false;
    engine::Tweens::Kill(g);
    engine::Tweens::Fade(g, 0.0f, timeToSwitch);
}

void SubtypePaletteSwitcher::UpdateViewCells() {
    StartRoutine(UpdateViewCellsCo());
}

// Resets the row at one frame end and selects at a later one. The page is read after the second
// wait, so a scroller that moved in between is still followed.
engine::Routine SubtypePaletteSwitcher::UpdateViewCellsCo() {
    co_await engine::Wait::EndOfFrame();
    DeselectAllCells();
    co_await engine::Wait::EndOfFrame();
    SelectCell(CurrentCell());
}

int SubtypePaletteSwitcher::GetPrevCellId() const {
    auto* s = scroll.get();
    return s ? s->PreviousPage() : 0;
}

int SubtypePaletteSwitcher::GetStartingCellId() const {
    auto* s = scroll.get();
    return s ? s->StartingScreen : 0;
}

// Taps are ignored during a spin and on the current cell. The flag is raised before the routine
// starts, so a second tap cannot start a rival spin; Spin lowers it.
void SubtypePaletteSwitcher::OnClickCell(int targetCellId) {
    auto* p = freeModePalette.get();
    if (!p || p->isSubtypeSpinned || targetCellId == CurrentCell()) return;
    if (targetCellId < 0 || targetCellId >= int(subtypeCells.size())) {
        engine::Log::Warning(std::string(TAG) + "currentCell or targetCell == NULL");
        return;
    }
    p->isSubtypeSpinned = true;
    p->UnselectColors();
    currentRoutine = StartRoutine(Spin(targetCellId));
}

// Going from cell 1 to 4 takes three steps, and the fourth frame finds the target and leaves the
// loop. The page is read again each frame, so the direction can change midway.
engine::Routine SubtypePaletteSwitcher::Spin(int targetId) {
    for (int frame = 0; frame < kMaxSpinFrames; ++frame) {
        co_await engine::Wait::EndOfFrame();
        const int cur = CurrentCell();
        if (cur == targetId) break;
        // Towards the target from wherever the strip is now (a drag may have moved it).
        if (targetId > cur)
            NextCell();
        else
            PreviousCell();
        if (CurrentCell() == cur) break;  // at an end: it cannot move further
    }
    // Reached from both breaks and from the frame limit, since OnClickCell refuses taps while the
    // flag is up.
    if (auto* p = freeModePalette.get()) p->isSubtypeSpinned = false;
}

}  // namespace game::coloring
