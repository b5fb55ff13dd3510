/*
 * Moves a panel between a shut and an open place by drag and tween, and shakes its content while
 * it is shut. Init records the shut place when the finish screen has been shown, and dragging,
 * showing and hiding do nothing until then. A drag stops the shaking and the tweens, moves the
 * panel within its two places, and on release SnapFor picks the tween to run. Hiding starts the
 * shaking again once the panel has arrived.
 */
#include "game/coloring/NextPicturesPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FinishScreenManager.h"

namespace game::coloring {

using engine::Tweens;
using engine::Vec2;
using engine::ui::RectTransform;

// With a threshold of 100, a shut panel pulled up 150 opens and one pulled up 40 goes back. An
// open panel pulled down 150 shuts and one pulled down 40 opens again. A pull towards the side
// where the panel already is gives None. A travel of 0 takes the downward branch, so an open panel
// is sent to its open place.
NextPicturesPanel::Snap NextPicturesPanel::SnapFor(float d, float threshold, bool open) {
    const bool far = std::fabs(d) > threshold;
    if (d > 0) {
        if (open) return Snap::None;
        return far ? Snap::Show : Snap::Hide;
    }
    if (!open) return Snap::None;
    return far ? Snap::Hide : Snap::Show;
}

// Example: width 660, padding 20 on both sides, spacing 10 and 3 columns give (660 - 40 - 20) / 3
// = 200. Too narrow a width gives 0, not a negative side.
float NextPicturesPanel::CellSide(float width, const engine::ui::Padding& padding, float spacingX, int columns) {
    if (columns < 1) return 0;
    return std::max(0.0f, (width - padding.left - padding.right - spacingX * float(columns - 1)) / float(columns));
}

RectTransform* NextPicturesPanel::rect() const { return node()->GetComponent<RectTransform>(); }

float NextPicturesPanel::Scale() const {
    const auto* c = canvas.get();
    const float s = c ? c->scaleFactor() : 1.0f;
    // Callers divide by this, so a scale of 0 or less counts as 1.
    return s > 0 ? s : 1.0f;
}

Vec2 NextPicturesPanel::UiPosition() const {
    auto* r = rect();
    return r ? r->LocalToUi().Apply({0, 0}) : Vec2{};
}

// Works from the distance still to go, whatever the anchors are. With scale 2, the pivot at UI y
// 300 and anchored y 50, a target of 500 gives 50 + 200 / 2 = 150.
float NextPicturesPanel::AnchoredYFor(float uiY) const {
    auto* r = rect();
    return r ? r->anchoredPosition().y + (uiY - UiPosition().y) / Scale() : 0;
}

void NextPicturesPanel::Awake() {
    if (auto* f = finishScreenManager.get()) {
        engine::Ref<NextPicturesPanel> self(this);
        showed_ = f->onFinishScreenShowed.Add([self] {
            if (auto* p = self.get()) p->Init();
        });
        subscribed_ = true;
    }
}

void NextPicturesPanel::OnDestroy() {
    if (auto* f = finishScreenManager.get(); f && subscribed_) f->onFinishScreenShowed.Remove(showed_);
    subscribed_ = false;
}

void NextPicturesPanel::Start() {
    if (auto* f = finishScreenManager.get(); f && f->isTablet) SetPreviewsGridForTablet(kTabletColumns);
}

void NextPicturesPanel::OnEnable() { DoShake(); }

void NextPicturesPanel::OnDisable() { StopShake(); }

void NextPicturesPanel::Init() {
    // The finish screen may be shown again while the panel is open, and a second run would then
    // record the open place as the shut one.
    if (wasInitialized) return;
    auto* r = rect();
    if (!r) return;
    dragThreshold = float(engine::Screen::Height()) * kDragThresholdShare;
    // The shut place and size are read before the resize below can change them.
    const engine::Vec3 local = node()->localPosition();
    initLocalPos_ = {local.x, local.y};
    initPos_ = UiPosition();
    initSize_ = r->size();
    const float scale = Scale();
    heightPanel = initSize_.y * scale;
    // Without a marker the open place is the top of the screen.
    const float showY = showingPosition ? showingPosition->LocalToUi().Apply({0, 0}).y : float(engine::Screen::Height());
    // Both are in pixels, while the new size is in canvas units. With scale 2, a panel of 600
    // units is 1200 pixels high; for an open place at 1500 it becomes 750 units high.
    if (heightPanel < showY) {
        targetPosY = showY;
        // Open, the panel reaches down to the screen's bottom edge.
        r->SetSizeWithCurrentAnchors(1, showY / scale);
    } else {
        targetPosY = float(engine::Screen::Height());
    }
    if (auto* h = holder.get()) initHolderAnchPos_ = h->anchoredPosition();
    wasInitialized = true;
}

// ShowPanel's tween runs on the rect and HidePanel's on the node, so both are cleared.
void NextPicturesPanel::KillTweens() {
    if (auto* r = rect()) Tweens::Kill(r);
    Tweens::Kill(node());
    if (auto* a = arrow.get()) Tweens::Kill(a);
    if (auto* h = holder.get()) {
        // A shake cut short leaves the content where it belongs.
        if (Tweens::Kill(h) > 0 && wasInitialized) h->SetAnchoredPosition(initHolderAnchPos_);
    }
}

void NextPicturesPanel::OnBeginDrag(engine::ui::PointerEventData& e) {
    startPos = e.position;
    // The hint loop and a running snap would otherwise pull against the finger.
    StopAllRoutines();
    shake_ = {};
    KillTweens();
}

void NextPicturesPanel::OnDrag(engine::ui::PointerEventData& e) {
    auto* r = rect();
    if (!r || !wasInitialized) return;
    // Adds this event's movement to the present place and keeps it between shut and open: with
    // open at 900, a panel at 880 moved by 50 stops at 900.
    float y = UiPosition().y + e.delta.y;
    y = std::max(y, initPos_.y);
    y = std::min(y, targetPosY);
    r->SetAnchoredY(AnchoredYFor(y));
    // The panel keeps its column.
    r->SetAnchoredX(r->anchoredPosition().x + (initPos_.x - UiPosition().x) / Scale());
}

void NextPicturesPanel::OnEndDrag(engine::ui::PointerEventData& e) {
    if (!wasInitialized) return;
    const float d = e.position.y - startPos.y;
    switch (SnapFor(d, dragThreshold, wasPanelShown)) {
        case Snap::Show: ShowPanel(); break;
        case Snap::Hide: HidePanel(); break;
        case Snap::None: break;
    }
}

void NextPicturesPanel::ShowPanel() {
    auto* r = rect();
    // The open place is known only once the panel has arrived.
    if (!r || !wasInitialized) return;
    // Set before the tween ends, so the hint loop quits at its next wake and a drag begun on the
    // way up counts as one from the open place.
    wasPanelShown = true;
    if (auto* a = arrow.get()) {
        Tweens::Kill(a);
        Tweens::Fade(a, 0, timeToMovePanel);
    }
    Tweens::Kill(r);
    Tweens::AnchorPosY(r, AnchoredYFor(targetPosY), timeToMovePanel);
}

void NextPicturesPanel::HidePanel() {
    auto* r = rect();
    if (!r || !wasInitialized) return;
    wasPanelShown = false;
    if (auto* a = arrow.get()) {
        Tweens::Kill(a);
        Tweens::Fade(a, 1, timeToMovePanel);
    }
    Tweens::Kill(r);
    engine::Ref<NextPicturesPanel> self(this);
    // Holds a Ref, as the tween may finish after the panel is gone.
    Tweens::LocalMoveY(node(), initLocalPos_.y, timeToMovePanel).OnComplete([self] {
        if (auto* p = self.get()) p->DoShake();
    });
}

// Does not restart the hint; callers that want it call DoShake, as Rebase does.
void NextPicturesPanel::HidePanelImmediately() {
    if (!wasInitialized) return;
    KillTweens();
    if (auto* a = arrow.get()) a->SetAlpha(1);
    node()->SetLocalPosition({initLocalPos_.x, initLocalPos_.y, 0});
    wasPanelShown = false;
}

void NextPicturesPanel::Rebase() {
    if (!wasInitialized) return;
    HidePanelImmediately();
    // Must follow the hide, or the place of an open panel would be recorded as the shut one. The
    // local shut place is kept, and only its position on screen is read anew.
    initPos_ = UiPosition();
    DoShake();
}

void NextPicturesPanel::DoShake() {
    if (!node()->activeInHierarchy()) return;
    // One hint loop at a time.
    StopRoutine(shake_);
    shake_ = StartRoutine(Shake());
}

void NextPicturesPanel::StopShake() {
    StopAllRoutines();
    shake_ = {};
    KillTweens();
}

engine::Routine NextPicturesPanel::Shake() {
    for (;;) {
        // Waits first, so the content rests for a full interval before the first shake.
        co_await engine::Wait::Seconds(timeBettweenShake);
        if (wasPanelShown) co_return;
        auto* h = holder.get();
        if (!h) continue;
        // Starts from the recorded resting place, so a shake cut short cannot make the content
        // drift.
        const float y = wasInitialized ? initHolderAnchPos_.y : h->anchoredPosition().y;
        Tweens::Kill(h);
        auto step = [h](float to, double seconds) {
            return Tweens::AnchorPosY(h, to, seconds).SetEase(engine::Ease::Linear);
        };
        // Two bounces of 0.1 seconds up and 0.2 down, 0.6 in all. The holder is set as the target
        // so that Tweens::Kill on it ends the whole sequence.
        Tweens::Sequence()
            .Append(step(y + kShakeHeight, kShakeUpSeconds))
            .Append(step(y, kShakeDownSeconds))
            .Append(step(y + kShakeHeight, kShakeUpSeconds))
            .Append(step(y, kShakeDownSeconds))
            .SetTarget(h);
        ++shakes_;
    }
}

void NextPicturesPanel::SetPreviewsGridForTablet(int columns) {
    auto* g = previewsGrid.get();
    auto* r = rect();
    if (!g || !r || columns < 1) return;
    g->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = columns;
    // Uses the panel's width at the time of the call; a later change of width needs another call.
    const float side = CellSide(r->size().x, g->padding, g->spacing.x, columns);
    g->cellSize = {side, side};
}

}  // namespace game::coloring
