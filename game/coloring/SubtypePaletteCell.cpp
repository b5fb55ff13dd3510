/*
 * Animates one cell of a row: it widens and shows its labels when selected, shrinks back when
 * deselected, and slides to either side of its centre. Awake records the resting width and
 * position, and later targets are computed from these, so it has to run before the first selection
 * or move. Clicks, touches and releases are passed on through callbacks.
 */
#include "game/coloring/SubtypePaletteCell.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/ColoringUtils.h"

namespace game::coloring {

void SubtypePaletteCell::Awake() {
    if (auto* r = _rectImage.get()) {
        // Taken once at rest. Reading the current size in Select instead would make the cell grow
        // further with each repeated call.
        _initImageSize = r->sizeDelta();
        centreX_ = r->anchoredPosition().x;
    }
}

void SubtypePaletteCell::Start() {
    if (!ColoringUtils::IsTablet()) return;
    // The outlined label takes precedence; the plain one is scaled just when there is no outlined
    // one.
    engine::ui::Text* label = _textOutline ? _textOutline.get() : _text.get();
    if (label) label->node()->SetLocalScale({tabletLabelScaleX, 1, 1});
    if (!isTexture) return;
    if (auto* r = _rectImage.get())
        for (engine::Node* child : r->node()->Children())
            if (auto* img = child->GetComponentInChildren<engine::ui::Image>(true)) {
                // Only the first child with an image in its subtree is stretched, hence the break.
                img->node()->SetLocalScale({1, tabletTextureScaleY, 1});
                break;
            }
}

void SubtypePaletteCell::OnDestroy() {
    // Removes every listener of the button, including those added from elsewhere.
    if (auto* b = _buttonImage.get()) b->onClick.RemoveAll();
    OnTouchCell = nullptr;
    OnReleaseCell = nullptr;
}

void SubtypePaletteCell::AddListenerOnClick(std::function<void(int)> action, std::function<void()> clickSound) {
    auto* b = _buttonImage.get();
    if (!b) return;
    engine::Ref<SubtypePaletteCell> self(this);
    b->onClick.Add([self, action, clickSound] {
        if (clickSound) clickSound();
        // The id is read at the click, so one assigned after registering still counts. The sound
        // plays even when the cell is gone.
        if (auto* s = self.get(); s && action) action(s->id);
    });
}

void SubtypePaletteCell::Select() {
    selected_ = true;
    if (auto* r = _rectImage.get()) {
        // The size tween is keyed to the rectangle and the one in MoveTo to its node, so neither
        // kills the other and a cell can widen while it slides.
        engine::Tweens::Kill(r);
        engine::Vec2 to{_initImageSize.x + (wide() ? wideSelectGrow : selectGrow), _initImageSize.y};
        engine::Tweens::To([r] { return r->sizeDelta(); }, [r](engine::Vec2 v) { r->SetSizeDelta(v); }, to,
                           timeToSwitch)
            .SetTarget(r);
    }
    FadeLabels(1);
}

void SubtypePaletteCell::Deselect() {
    selected_ = false;
    if (auto* r = _rectImage.get()) {
        engine::Tweens::Kill(r);
        engine::Vec2 to = _initImageSize;
        engine::Tweens::To([r] { return r->sizeDelta(); }, [r](engine::Vec2 v) { r->SetSizeDelta(v); }, to,
                           timeToSwitch)
            .SetTarget(r);
    }
    FadeLabels(0);
}

// The steps count from the recorded centre, not from the current place: MoveLeft twice ends where
// one call does.
void SubtypePaletteCell::MoveLeft() { MoveTo(centreX_ - (wide() ? wideSideStep : sideStep)); }
void SubtypePaletteCell::MoveCenter() { MoveTo(centreX_); }
void SubtypePaletteCell::MoveRight() { MoveTo(centreX_ + (wide() ? wideSideStep : sideStep)); }

void SubtypePaletteCell::MoveTo(float x) {
    auto* r = _rectImage.get();
    if (!r) return;
    engine::Tweens::Kill(r->node());
    engine::Tweens::AnchorPosX(r, x, timeToSwitch).SetTarget(r->node());
}

void SubtypePaletteCell::FadeLabels(float alpha) {
    for (auto* t : {_text.get(), _textOutline.get()}) {
        if (!t) continue;
        // Ends a fade still running the other way, so a quick select and deselect do not pull on
        // the same label.
        engine::Tweens::Kill(t);
        engine::Tweens::Fade(t, alpha, timeToSwitch);
    }
}

void SubtypePaletteCell::OnPointerDown(engine::ui::PointerEventData&) {
    if (OnTouchCell) OnTouchCell();
}

void SubtypePaletteCell::OnPointerUp(engine::ui::PointerEventData&) {
    if (OnReleaseCell) OnReleaseCell();
}

}  // namespace game::coloring
