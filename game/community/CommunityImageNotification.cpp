/*
 * Plays one toast at a time. The public calls choose an icon, a text term, a colour and a hold
 * time and pass them to the private Show, which fills the widgets and starts the fade. The
 * isShowing flag is the gate: Show sets it, and the end of the fade, a missing canvas group or
 * StopShow clears it.
 */
#include "game/community/CommunityImageNotification.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game::community {

void CommunityImageNotification::Show(Icon icon, bool success, const std::string& term, double hold) {
    if (isShowing) return;
    isShowing = true;
    shownTerm = term;
    engine::SetActiveIfAlive(iconPublishSuccess, icon == Icon::PublishSuccess);
    engine::SetActiveIfAlive(iconPublishFailed, icon == Icon::PublishFailed);
    engine::SetActiveIfAlive(iconLike, icon == Icon::Like);
    if (auto* t = infoText.get()) {
        t->SetColor(success ? colotTextSuccess : colotTextFailed);
        t->SetTerm(term);
    }
    auto* g = canvasGroup.get();
    // Without a group no fade starts and no completion follows, so the flag is released here;
    // otherwise later toasts would be dropped.
    if (!g) {
        isShowing = false;
        return;
    }
    engine::Tweens::Kill(g);
    // The callback runs seconds later, when this component may be gone, so it goes through a Ref
    // instead of a raw this.
    engine::Ref<CommunityImageNotification> self(this);
    auto seq = engine::Tweens::FadeInHoldOut(g, kFadeSeconds, hold);
    seq.OnComplete([self] {
        if (auto* n = self.get()) n->isShowing = false;
    });
}

void CommunityImageNotification::ShowPublishNotif(bool isSuccess) {
    Show(isSuccess ? Icon::PublishSuccess : Icon::PublishFailed, isSuccess,
         isSuccess ? "Coloring/Notif/UploadSuccess" : "Coloring/Notif/UploadFailed", kPublishHoldSeconds);
}

// A dislike passes Icon::None, which equals none of the three compared values, so all icons are
// switched off and only the text shows.
void CommunityImageNotification::ShowRateNotif(bool isLike) {
    Show(isLike ? Icon::Like : Icon::None, true, isLike ? "Coloring/Notif/Like" : "Coloring/Notif/Dislike",
         kHoldSeconds);
}

void CommunityImageNotification::ShowAlreadyRate() {
    Show(Icon::PublishFailed, true, "Coloring/Notif/AlreadyRate", kHoldSeconds);
}

void CommunityImageNotification::ShowCantLikeYourArt() {
    Show(Icon::PublishFailed, true, "Coloring/Notif/CantLikeYourArt", kHoldSeconds);
}

void CommunityImageNotification::ShowNoPublish() {
    Show(Icon::PublishFailed, true, "Dialogs/Community/NoPost", kHoldSeconds);
}

void CommunityImageNotification::StopShow() {
    isShowing = false;
    if (auto* g = canvasGroup.get()) {
        engine::Tweens::Kill(g);
        g->SetAlpha(0);
    }
}

}  // namespace game::community
