/*
 * Turns the safe area's top inset into canvas units and lowers the rectangle by it. Start and the
 * safe-area event both lead to MoveIfNeeded, whose flag lets only the first call act.
 */
#include "game/menu/SimpleNotchMover.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/SafeAreaDetection.h"

namespace game::menu {

void SimpleNotchMover::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::ui::RectTransform>();
}

void SimpleNotchMover::OnEnable() {
    handler_ = SafeAreaDetection::OnSafeAreaChanged.Add([this] { MoveIfNeeded(); });
}

void SimpleNotchMover::OnDisable() {
    SafeAreaDetection::OnSafeAreaChanged.Remove(handler_);
}

void SimpleNotchMover::MoveIfNeeded() {
    if (_alreadyMoved) return;
    // Set before the rectangle check, so a call without a rectangle uses up the one move too.
    _alreadyMoved = true;
    auto* rt = rectTransform.get();
    if (!rt) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    // Screen pixels become canvas units: height 2400 with a safe area of y 0 and height 2280, at
    // scale 2, gives an inset of 60.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float inset =
        (float(engine::Screen::Height()) - (safe.height + safe.y)) / (scale > 0 ? scale : 1.0f);
    rt->SetAnchoredY(rt->anchoredPosition().y - inset);
}

}  // namespace game::menu
