/*
 * Fades a bubble in and out through its canvas group and publishes the current picture from it.
 * Showing and hiding both start by killing the group's running tween, so the latest call wins.
 * PublishImage checks the progress, starts the upload and shows the outcome as a notification.
 */
#include "game/coloring/ShareToBubble.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FinishCommunityDialog.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/core/GameSessionData.h"

namespace game::coloring {

void ShareToBubble::ShowBubble() {
    shown_ = true;
    auto* bubble = rectBubble.get();
    if (bubble) {
        // A pivot of 1.55 lies outside the rectangle, which leaves a gap of 0.55 of the bubble's
        // height between its edge and the button's position.
        bubble->SetPivot({0.5f, 1.55f});
        if (auto* button = rectShareToButton.get()) bubble->node()->SetPosition(button->node()->position());
    }
    if (auto* icon = shareToButtonActiveIcon.get()) icon->SetActive(false);
    if (auto* g = canvasGroup.get()) {
        engine::Tweens::Kill(g);
        engine::Tweens::Fade(g, 1.0f, tweenTime);
        g->blocksRaycasts = true;
        g->interactable = true;
    }
}

void ShareToBubble::HideBubble() {
    shown_ = false;
    auto* g = canvasGroup.get();
    if (!g) return;
    engine::Tweens::Kill(g);
    engine::Ref<ShareToBubble> self(this);
    engine::Ref<engine::ui::CanvasGroup> group(g);
    auto seq = engine::Tweens::Sequence();
    // The group is the sequence's target so that Kill in ShowBubble finds it; its completion would
    // otherwise block input on a bubble shown again.
    seq.Append(engine::Tweens::Fade(g, 0.0f, tweenTime)).SetTarget(g);
    seq.OnComplete([self, group] {
        if (auto* cg = group.get()) {
            cg->blocksRaycasts = false;
            cg->interactable = false;
        }
        if (auto* b = self.get())
            if (auto* icon = b->shareToButtonActiveIcon.get()) icon->SetActive(true);
    });
}

void ShareToBubble::PublishImage() {
    if (playClick) playClick();
    // An unset callback counts as 0 percent, which is refused; 29 is refused too, 30 goes through.
    const int progress = freeModeProgress ? freeModeProgress() : 0;
    if (progress < kNecessaryProgress) {
        if (auto* n = notification.get()) n->ShowNoPublish();
        return;
    }
    engine::Ref<ShareToBubble> self(this);
    FinishCommunityDialog::UploadCurrentPicture(loader.get(), [self](bool ok) {
        // Set before the bubble is checked, so a publication counts even if the bubble is gone by
        // then.
        if (ok) core::GameSessionData::imgWasPublished = true;
        auto* b = self.get();
        if (!b) return;
        if (auto* n = b->notification.get()) n->ShowPublishNotif(ok);
    });
}

}  // namespace game::coloring
