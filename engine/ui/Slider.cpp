/*
 * Maps the pointer's horizontal place in the slider's rectangle to a value and moves the handle's
 * anchors to it. Press and drag share SetFromPointer, and Set filters out unchanged values before
 * moving the handle and notifying.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !interactable) return;
    SetFromPointer(e);
}

// A slider follows the finger at once instead of waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !interactable) return;
    SetFromPointer(e);
}

void Slider::OnCloned(const CloneMap& map) { handleRect = map.Remap(handleRect); }

void Slider::SetFromPointer(const PointerEventData& e) {
    auto* rt = RectTransform::Of(node());
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    const Vec2 local = rt->UiToLocal(e.position);
    // With xMin -100 and width 200, a pointer at local x 50 gives 150 / 200 = 0.75. A pointer
    // beyond either end is clamped in Set.
    SetValue((local.x - r.xMin()) / r.width);
}

void Slider::Set(float v, bool notify) {
    v = math::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    PlaceHandle();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::PlaceHandle() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    // The vertical offset is read first and put back, while the horizontal one is zeroed so that
    // the anchors alone decide where the handle sits.
    const Vec2 pos = h->anchoredPosition();
    h->SetAnchors({value_, 0}, {value_, 1});
    h->SetAnchoredPosition({0, pos.y});
}

}  // namespace engine::ui
