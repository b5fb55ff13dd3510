/*
 * A show activates the node, records it as the session's active dialog, pauses colouring and fades
 * the backdrop in. A normal hide waits briefly in a routine, an instant one skips the wait, and
 * both end in FinishHide, which undoes those steps. isActive drops as soon as CloseDialog is
 * called, while the node stays on until the delay ends, so the two can differ for a moment. The
 * backdrop's own colour must be captured before a show clears its alpha, because closing restores
 * it.
 */
#include "game/dialogs/DialogManager.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"

namespace game::dialogs {

using core::GameSessionData;

void DialogManager::InitDialog() {
    if (auto* img = backImage.get()) _initColor = img->color();
}

void DialogManager::ShowDialog() {
    isActive = true;
    engine::Node* n = node();
    if (!n) return;
    if (n->activeInHierarchy()) {
        // Shown again while its hide is still pending: the hide is called off so the dialog stays.
        if (hidePending()) {
            CancelPendingHide();
            // Another dialog may have taken the record during the delay, so it is claimed again.
            GameSessionData::activeDialog = n;
            if (DialogHooks::stopColoring) DialogHooks::stopColoring();
        }
        return;
    }
    n->SetActive(true);
    GameSessionData::activeDialog = n;
    if (DialogHooks::stopColoring) DialogHooks::stopColoring();
    if (auto* img = backImage.get()) {
        // A fade still running would overwrite the alpha set next. The new one goes from 0 to 0.5
        // in a quarter of a second.
        engine::Tweens::Kill(img);
        img->SetColor(img->color().WithAlpha(0));
        engine::Tweens::Fade(img, kBackdropAlpha, kBackdropFadeSeconds);
    }
}

void DialogManager::CloseDialog() {
    isActive = false;
    if (node() && node()->activeInHierarchy()) {
        PlayClick();
        HideDialog();
    }
}

void DialogManager::HideDialog() {
    if (!node() || !node()->activeSelf()) return;
    // A second request neither restarts the delay nor starts a second routine.
    if (hidePending()) return;
    hideRoutine_ = StartRoutine(HideAfterDelay());
}

engine::Routine DialogManager::HideAfterDelay() {
    co_await engine::Wait::Seconds(kHideDelaySeconds);
    // The node may have been switched off during the wait, and finishing then would resume
    // colouring a second time.
    if (node() && node()->activeSelf()) FinishHide();
}

void DialogManager::FinishHide() {
    engine::Node* n = node();
    n->SetActive(false);
    isActive = false;
    // Cleared only if it still names this dialog, so one opened in the meantime keeps its record.
    if (GameSessionData::activeDialog.get() == n) GameSessionData::activeDialog.reset();
    if (DialogHooks::continueColoring) DialogHooks::continueColoring();
    StopBackdrop();
}

void DialogManager::CloseDialogInstantly() {
    isActive = false;
    if (!node() || !node()->activeInHierarchy()) return;
    // Without this the waiting routine could later hide a dialog that had been shown again.
    CancelPendingHide();
    FinishHide();
}

void DialogManager::OnRightButtonCLick() {
    PlayClick();
    // Handlers run while the dialog is still shown; if one closes it instantly, the HideDialog
    // below returns early.
    onRightButtonClick.Invoke();
    HideDialog();
}

void DialogManager::OnRightButtonClickDontHide() {
    PlayClick();
    onRightButtonClick.Invoke();
}

void DialogManager::OnRightButtonClickWithoutSound() {
    onRightButtonClick.Invoke();
    HideDialog();
}

void DialogManager::OnRightButtonClickDontHideWithoutSound() {
    onRightButtonClick.Invoke();
}

void DialogManager::PlayClick() {
    if (DialogHooks::playClick) DialogHooks::playClick();
}

bool DialogManager::hidePending() const {
    // The handle is not reset when the routine ends by itself, so validity alone does not mean
    // that a hide is waiting.
    return hideRoutine_.Valid() && !hideRoutine_.IsDone() && node() && node()->activeInHierarchy();
}

void DialogManager::CancelPendingHide() {
    if (hideRoutine_.Valid()) StopRoutine(hideRoutine_);
    hideRoutine_ = {};
}

void DialogManager::StopBackdrop() {
    if (auto* img = backImage.get()) {
        engine::Tweens::Kill(img);
        img->SetColor(_initColor);
    }
}

}  // namespace game::dialogs
