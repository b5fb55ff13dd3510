/*
 * Plays the entrance of a dialog in two steps. PrepareSlideIn must run first: it finds the body's
 * rect, records its resting place and sets the start state, which SlideIn then animates from.
 */
#include "game/dialogs/SlideInDialog.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game::dialogs {

void SlideInDialog::PrepareSlideIn() {
    auto* b = body.get();
    if (!_bodyRect && b) _bodyRect = b->node()->GetComponent<engine::ui::RectTransform>();
    auto* rect = _bodyRect.get();
    // Recorded once only: further down the body is moved to kStartY, so a later reading could take
    // a point in mid-drop for the resting place.
    if (rect && _bodyAnchPos == kNotRecorded) _bodyAnchPos = rect->anchoredPosition();
    if (auto* g = back.get()) {
        g->SetAlpha(0);
        // The backdrop catches touches from the start, while the body takes none until it has
        // landed.
        g->blocksRaycasts = true;
    }
    if (b) {
        b->SetAlpha(0);
        b->blocksRaycasts = false;
    }
    if (rect) rect->SetAnchoredPosition({_bodyAnchPos.x, kStartY});
}

void SlideInDialog::SlideIn(std::function<void()> onArrived) {
    for (auto* g : {back.get(), body.get()}) {
        if (!g) continue;
        engine::Tweens::Kill(g);
        engine::Tweens::Fade(g, 1.0f, _timeToShow);
    }
    auto* rect = _bodyRect.get();
    if (!rect) return;
    engine::Tweens::Kill(rect);
    engine::Ref<SlideInDialog> self(this);
    engine::Tweens::AnchorPosY(rect, _bodyAnchPos.y, kMoveSeconds)
        .SetEase(engine::Ease::OutBack, kOvershoot)
        .OnComplete([self, onArrived = std::move(onArrived)] {
            auto* d = self.get();
            if (!d) return;
            if (auto* b = d->body.get()) b->blocksRaycasts = true;
            if (onArrived) onArrived();
        });
}

}  // namespace game::dialogs
