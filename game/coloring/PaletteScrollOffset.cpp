/*
 * Moves the upper edge of a scroll rectangle by a configured offset. Awake stores the rectangle's
 * starting offset, and each Apply computes from that stored value, so successive offsets replace
 * one another instead of adding up. Start applies the current setting once, and the subscription
 * held between OnEnable and OnDisable passes later changes to Apply.
 */
#include "game/coloring/PaletteScrollOffset.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"

namespace game::coloring {

using core::GameManager;

engine::Vec2 PaletteScrollOffset::OffsetMaxFor(engine::Vec2 remembered, float offset, bool tablet, float safeAreaY,
                                              float scaleFactor) {
    // A scale factor of zero or below counts as 1, which avoids dividing by zero.
    const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    // Only the offset grows on tablets, not the inset: with offset 50, inset 20, scale 2 and
    // remembered y -100, a tablet gets (65 + 20) / 2 - 100 = -57.5.
    return {remembered.x, ((tablet ? offset * kTabletFactor : offset) + safeAreaY) / scale + remembered.y};
}

void PaletteScrollOffset::Awake() {
    _rectTransform = node()->GetComponent<engine::ui::RectTransform>();
    if (auto* r = _rectTransform.get()) _offsetMax = r->offsetMax();
}

void PaletteScrollOffset::Start() {
    auto* gm = GameManager::Instance.get();
    Apply(gm ? gm->config.CurrentOffset() : 0.0f);
}

void PaletteScrollOffset::OnEnable() {
    auto* gm = GameManager::Instance.get();
    if (!gm || subscribed_) return;
    engine::Ref<PaletteScrollOffset> self(this);
    handler_ = gm->config.onOffsetChange.Add([self](float offset) {
        if (auto* p = self.get(); p && p->isActiveAndEnabled()) p->Apply(offset);
    });
    subscribed_ = true;
}

void PaletteScrollOffset::OnDisable() {
    if (!subscribed_) return;
    if (auto* gm = GameManager::Instance.get()) gm->config.onOffsetChange.Remove(handler_);
    subscribed_ = false;
}

void PaletteScrollOffset::Apply(float offset) {
    auto* r = _rectTransform.get();
    if (!r) return;
    auto* gm = GameManager::Instance.get();
    const auto* c = canvas.get();
    const float safeY = engine::Input::ToBottomLeft(engine::Screen::SafeArea()).y;
    r->SetOffsetMax(OffsetMaxFor(_offsetMax, offset, gm && gm->config.IsTablet(), safeY, c ? c->scaleFactor() : 1.0f));
}

}  // namespace game::coloring
