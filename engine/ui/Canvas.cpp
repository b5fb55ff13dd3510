/*
 * Keeps a registry of live canvases and fits the active root ones to the screen whenever UpdateAll
 * runs. Roots filters and sorts the registry; Refresh then pins each root rectangle to the
 * bottom-left, sizes it in canvas units, applies the safe areas under it and runs the layout last.
 * The scale factor is worked out on demand, so conversions between pixels and units follow the
 * current screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine::ui {

Canvas::Canvas() {
    Register();
}
// A copy registers itself too and takes a new sequence number, so it sorts after its source when
// their orders are equal.
Canvas::Canvas(const Canvas& o) : Component(o), sortingOrder_(o.sortingOrder_), ownScale_(o.ownScale_) {
    Register();
}
Canvas::~Canvas() {
    all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end());
}

void Canvas::Register() {
    sequence_ = nextSequence_++;
    all_.push_back(this);
}

float Canvas::scaleFactor() const {
    if (auto* s = GetComponent<CanvasScaler>(); s && s->enabled())
        return s->ScaleFactorFor(float(Screen::Width()), float(Screen::Height()));
    return ownScale_;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the canvas does not count itself.
    for (Node* n = node() ? node()->parent() : nullptr; n; n = n->parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

Rect Canvas::SafeArea() const {
    Rect sa = Input::ToBottomLeft(Screen::SafeArea());
    float s = scaleFactor();
    return Rect(sa.x / s, sa.y / s, sa.width / s, sa.height / s);
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    float s = scaleFactor();
    return Input::ToBottomLeft(p) / s;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    float s = scaleFactor();
    return Input::FromBottomLeft(p * s);
}

void Canvas::Refresh() {
    Node* n = node();
    if (!n || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) rt = n->AddComponent<RectTransform>();
    float s = scaleFactor();
    n->SetLocalScale({s, s, 1});
    n->SetLocalRotation(0);
    Vec3 p = n->localPosition();
    n->SetLocalPosition({0, 0, p.z});
    // At scale 2, a 1440 by 2560 screen gives a 720 by 1280 rectangle, which the node's scale
    // brings back to full pixels.
    Vec2 size{float(Screen::Width()) / s, float(Screen::Height()) / s};
    if (rt->anchorMin() != Vec2{0, 0} || rt->anchorMax() != Vec2{0, 0}) rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vec2{0, 0}) rt->SetPivot({0, 0});
    if (rt->anchoredPosition() != Vec2{0, 0}) rt->SetAnchoredPosition({0, 0});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // Safe areas are applied before the rebuild, so the layout runs on whatever they changed.
    for (auto* area : SafeArea::All())
        if (area->node() && area->isActiveAndEnabled() && area->GetComponentInParentCanvas() == this)
            area->Apply();
    LayoutRebuilder::Rebuild(rt);
}

std::vector<Canvas*> Canvas::Roots() {
    // The result is a separate vector: a canvas that registers during the caller's loop cannot
    // invalidate its iterators.
    std::vector<Canvas*> out;
    for (Canvas* c : all_)
        if (c->node() && !c->pendingDestroy() && c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->sequence_ < b->sequence_;
    });
    return out;
}

void Canvas::UpdateAll() {
    for (Canvas* c : Roots()) c->Refresh();
}

}  // namespace engine::ui
