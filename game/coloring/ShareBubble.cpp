/*
 * Opens and closes a bubble of buttons with scale tweens. Show resets all scales to zero before it
 * starts the staggered growth; Hide shrinks just the bubble and switches its node off at the end.
 */
#include "game/coloring/ShareBubble.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game::coloring {

void ShareBubble::Show() {
    if (isShown) return;
    auto* b = bubble.get();
    if (!b) return;
    if (auto* p = pivot.get())
        if (auto* s = shareButton.get()) p->node()->SetPosition(s->node()->position());
    // A hide still shrinking would otherwise switch the node off after this show.
    engine::Tweens::Kill(b->node());
    b->node()->SetLocalScale({0, 0, 1});
    for (auto& ref : buttons)
        if (auto* r = ref.get()) {
            engine::Tweens::Kill(r->node());
            r->node()->SetLocalScale({0, 0, 1});
        }
    b->node()->SetActive(true);
    isShown = true;
    engine::Tweens::Scale(b->node(), 1.0f, kShowSeconds).SetEase(engine::Ease::OutBack);
    // Three buttons start at 0.15, 0.20 and 0.25 seconds, the first while the bubble is still
    // growing.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* r = buttons[i].get())
            engine::Tweens::Scale(r->node(), 1.0f, kButtonSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(kFirstButtonDelay + kButtonStep * static_cast<double>(i));
}

void ShareBubble::Hide(bool force) {
    if (!isShown) return;
    // Cleared before the shrinking ends, so Show can take over halfway.
    isShown = false;
    auto* b = bubble.get();
    if (!b) return;
    engine::Tweens::Kill(b->node());
    if (force) {
        b->node()->SetActive(false);
        return;
    }
    engine::Ref<engine::ui::RectTransform> ref(b);
    engine::Tweens::Scale(b->node(), 0.0f, kHideSeconds).OnComplete([ref] {
        if (auto* r = ref.get()) r->node()->SetActive(false);
    });
}

}  // namespace game::coloring
