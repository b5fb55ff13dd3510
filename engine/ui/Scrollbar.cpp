/*
 * Turns pointer positions into a value from 0 to 1 and shows it by moving the handle's anchors. A
 * press either records which point of the handle was touched or jumps the handle to the pointer,
 * and later drags reuse that stored grab point. Both routes end in Set, which clamps, ignores an
 * unchanged value, and places the handle before raising the event.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Scrollbar::SetSize(float s) {
    s = math::Clamp01(s);
    if (s == size_) return;
    size_ = s;
    PlaceHandle();
}

// The handle's left edge can move only over the part of the bar it leaves uncovered, so the edge
// is divided by that travel. With width 200, size 0.2 and grab 0.5, a pointer 100 from the left
// gives (100 - 20) / 160 = 0.5. The result may fall outside 0..1; Set clamps it.
float Scrollbar::ValueAt(const PointerEventData& e, float grab) const {
    auto* rt = RectTransform::Of(node());
    if (!rt) return value_;
    const Rect r = rt->rect();
    const float travel = r.width * (1 - size_);
    // A handle as long as the bar has nowhere to go, and dividing by zero travel is avoided by
    // keeping the value.
    if (travel <= 0) return value_;
    const Vec2 local = rt->UiToLocal(e.position);
    const float handleStart = local.x - r.xMin() - grab * r.width * size_;
    return handleStart / travel;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !interactable) return;
    auto* rt = RectTransform::Of(node());
    if (!rt || rt->rect().width <= 0) return;
    const Rect r = rt->rect();
    const float at = (rt->UiToLocal(e.position).x - r.xMin()) / r.width;
    const float start = value_ * (1 - size_);
    if (at >= start && at <= start + size_ && size_ > 0) {
        // On the handle: hold it where it was touched.
        grab_ = (at - start) / size_;
        return;
    }
    // Beside it: the handle jumps there, centred under the finger.
    grab_ = 0.5f;
    SetValue(ValueAt(e, grab_));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !interactable) return;
    SetValue(ValueAt(e, grab_));
}

void Scrollbar::OnCloned(const CloneMap& map) {
    handleRect = map.Remap(handleRect);
}

void Scrollbar::Set(float v, bool notify) {
    v = math::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    PlaceHandle();
    if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::PlaceHandle() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const float start = value_ * (1 - size_);
    h->SetAnchors({start, 0}, {start + size_, 1});
    h->SetSizeDelta({0, 0});
    h->SetAnchoredPosition({0, 0});
}

}  // namespace engine::ui
