/*
 * Plays toasts on one canvas group: the public show methods choose icons, term and hold time, then
 * Show sets the text and runs the fade. isShowing is the lock for publish and nothing-to-publish
 * toasts, taken before Show and released when its sequence completes or by StopShow. Save toasts
 * neither test nor take it.
 */
#include "game/coloring/FinishImageNotification.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game::coloring {

void FinishImageNotification::Show(const std::string& term, bool success, double hold, bool publish) {
    if (auto* t = text.get()) {
        t->SetColor(success ? colorTextSuccess : colorTextFailed);
        t->SetTerm(term);
    }
    auto* g = canvasGroup.get();
    if (!g) {
        // Without a canvas group no sequence will release the lock, and later publish toasts would
        // be refused.
        if (publish) isShowing = false;
        return;
    }
    engine::Tweens::Kill(g);
    engine::Ref<FinishImageNotification> self(this);
    auto seq = engine::Tweens::FadeInHoldOut(g, kFadeSeconds, hold);
    if (publish)
        seq.OnComplete([self] {
            if (auto* n = self.get()) n->isShowing = false;
        });
}

void FinishImageNotification::ShowSaveNotif(bool isSuccess) {
    engine::SetActiveIfAlive(iconSuccess, isSuccess);
    engine::SetActiveIfAlive(iconFailed, !isSuccess);
    engine::SetActiveIfAlive(iconPublishSuccess, false);
    engine::SetActiveIfAlive(iconPublishFailed, false);
    Show(isSuccess ? "Coloring/Notif/SaveSuccess" : "Coloring/Notif/SaveFailed", isSuccess, kSaveHoldSeconds, false);
}

void FinishImageNotification::ShowPublishNotif(bool isSuccess) {
    if (isShowing) return;
    isShowing = true;
    HideAllIcons();
    engine::SetActiveIfAlive(iconPublishSuccess, isSuccess);
    engine::SetActiveIfAlive(iconPublishFailed, !isSuccess);
    Show(isSuccess ? "Coloring/Notif/UploadSuccess" : "Coloring/Notif/UploadFailed", isSuccess,
         kPublishHoldSeconds, true);
}

void FinishImageNotification::ShowNoPublish() {
    if (isShowing) return;
    isShowing = true;
    HideAllIcons();
    engine::SetActiveIfAlive(iconPublishSuccess, false);
    engine::SetActiveIfAlive(iconPublishFailed, false);
    // Passing true selects the success colour, although no icon is shown.
    Show("Dialogs/Community/NoPost", true, kSaveHoldSeconds, true);
}

void FinishImageNotification::StopShow() {
    // Released by hand so that the next publish toast can start at once.
    isShowing = false;
    if (auto* g = canvasGroup.get()) {
        engine::Tweens::Kill(g);
        g->SetAlpha(0);
    }
}

// Covers the save pair only; callers set the publish pair themselves.
void FinishImageNotification::HideAllIcons() {
    engine::SetActiveIfAlive(iconSuccess, false);
    engine::SetActiveIfAlive(iconFailed, false);
}

}  // namespace game::coloring
