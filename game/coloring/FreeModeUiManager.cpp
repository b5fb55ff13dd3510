/*
 * Keeps the panel's visibility in one flag, isActiveUi, and mirrors it into the canvas group's
 * alpha and raycast blocking. ShowUi and HideUi return early when the flag already matches, so
 * listeners hear only real changes.
 */
#include "game/coloring/FreeModeUiManager.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game::coloring {

void FreeModeUiManager::Awake() {
    if (auto* r = redo.get()) r->node()->SetActive(false);
    // Hidden until the free mode starts.
    if (auto* g = canvasGroup.get(); g && !isActiveUi) {
        g->SetAlpha(0);
        g->blocksRaycasts = false;
    }
}

void FreeModeUiManager::ShowUi() {
    if (isActiveUi) return;
    isActiveUi = true;
    if (auto* g = canvasGroup.get()) {
        g->SetAlpha(1);
        g->blocksRaycasts = true;
    }
    // The flag and the group are updated first, so a listener that reads them sees the new state.
    onVisibleUiChanged.Invoke(true);
}

void FreeModeUiManager::HideUi() {
    if (!isActiveUi) return;
    isActiveUi = false;
    if (auto* g = canvasGroup.get()) {
        g->SetAlpha(0);
        g->blocksRaycasts = false;
    }
    onVisibleUiChanged.Invoke(false);
}

void FreeModeUiManager::UpdateUndoRedo(bool undoReady) {
    if (auto* u = undo.get()) u->SetInteractable(undoReady);
    if (auto* r = redo.get()) r->node()->SetActive(false);
}

}  // namespace game::coloring
