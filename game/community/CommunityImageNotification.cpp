#include "game/community/CommunityImageNotification.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game::community {

namespace {

void SetActive(const engine::Ref<engine::Node>& n, bool on) {
    if (auto* p = n.get()) p->SetActive(on);
}

}  // namespace

void CommunityImageNotification::Show(Icon icon, bool success, const std::string& term, double hold) {
    if (isShowing) return;
    isShowing = true;
    shownTerm = term;
    SetActive(iconPublishSuccess, icon == Icon::PublishSuccess);
    SetActive(iconPublishFailed, icon == Icon::PublishFailed);
    SetActive(iconLike, icon == Icon::Like);
    if (auto* t = infoText.get()) {
        t->SetColor(success ? colotTextSuccess : colotTextFailed);
        t->SetTerm(term);
    }
    auto* g = canvasGroup.get();
    if (!g) {
        isShowing = false;
        return;
    }
    engine::Tweens::Kill(g);
    engine::Ref<CommunityImageNotification> self(this);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Fade(g, 1, kFadeSeconds))
        .AppendInterval(hold)
        .Append(engine::Tweens::Fade(g, 0, kFadeSeconds))
        .SetTarget(g);
    seq.OnComplete([self] {
        if (auto* n = self.get()) n->isShowing = false;
    });
}

void CommunityImageNotification::ShowPublishNotif(bool isSuccess) {
    Show(isSuccess ? Icon::PublishSuccess : Icon::PublishFailed, isSuccess,
         isSuccess ? "Coloring/Notif/UploadSuccess" : "Coloring/Notif/UploadFailed", kPublishHoldSeconds);
}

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
