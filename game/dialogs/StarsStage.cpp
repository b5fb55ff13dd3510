/*
 * Animates a row of stars on one panel. ShowStars resets every star and the group's alpha,
 * FillStarsAndDoAction cross-fades stars from empty to filled and then calls the action, and
 * HideStars fades the whole group before switching the node off.
 */
#include "game/dialogs/StarsStage.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game::dialogs {

using engine::ui::Graphic;

namespace {

// A star's own image and its filled image (its first child), either may be missing.
void StarImages(engine::Node* star, Graphic*& empty, Graphic*& filled) {
    empty = star->GetComponent<Graphic>();
    filled = star->childCount() > 0 ? star->child(0)->GetComponent<Graphic>() : nullptr;
}

}  // namespace

// Looks the group up on first use and adds one if the node has none.
engine::ui::CanvasGroup* StarsStage::canvasGroup() {
    if (!_canvasGroup && node()) {
        auto* g = node()->GetComponent<engine::ui::CanvasGroup>();
        _canvasGroup = g ? g : node()->AddComponent<engine::ui::CanvasGroup>();
    }
    return _canvasGroup.get();
}

void StarsStage::ShowStars() {
    if (auto* panel = starsPanel.get())
        for (engine::Node* star : panel->node()->Children()) {
            Graphic *empty = nullptr, *filled = nullptr;
            StarImages(star, empty, filled);
            if (empty) {
                engine::Tweens::Kill(empty);
                empty->SetAlpha(1);
            }
            if (filled) {
                engine::Tweens::Kill(filled);
                filled->SetAlpha(0);
            }
        }
    if (auto* g = canvasGroup()) {
        // Stops a hide still under way, whose completion would switch the node off again.
        engine::Tweens::Kill(g);
        g->SetAlpha(1);
    }
    node()->SetActive(true);
}

engine::Routine StarsStage::FillStarsAndDoAction(int n, std::function<void()> action) {
    auto* panel = starsPanel.get();
    const int count = panel ? static_cast<int>(panel->node()->childCount()) : 0;
    for (int i = 0; i <= n && i < count; ++i) {
        Graphic *empty = nullptr, *filled = nullptr;
        StarImages(panel->node()->child(i), empty, filled);
        if (empty) engine::Tweens::Fade(empty, 0.0f, kFillSeconds);
        if (filled) engine::Tweens::Fade(filled, 1.0f, kFillSeconds);
        co_await engine::Wait::Seconds(kStepSeconds);
    }
    co_await engine::Wait::Seconds(kAfterSeconds);
    if (action) action();
}

void StarsStage::HideStars() {
    auto* g = canvasGroup();
    if (!g) return;
    engine::Tweens::Kill(g);
    engine::Ref<StarsStage> self(this);
    engine::Tweens::Fade(g, 0.0f, kHideSeconds).OnComplete([self] {
        if (auto* s = self.get()) s->node()->SetActive(false);
    });
}

}  // namespace game::dialogs
