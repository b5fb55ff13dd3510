/*
 * Converts the screen's safe area into anchors, and keeps a static list of live instances that
 * constructors join and the destructor leaves.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

SafeArea::SafeArea() {
    all_.push_back(this);
}
SafeArea::SafeArea(const SafeArea& o) : Component(o) {
    all_.push_back(this);
}
SafeArea::~SafeArea() {
    all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end());
}

Canvas* SafeArea::GetComponentInParentCanvas() const {
    for (Node* n = node(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
    return nullptr;
}

void SafeArea::Apply() {
    auto* rt = GetComponent<RectTransform>();
    float w = float(Screen::Width()), h = float(Screen::Height());
    if (!rt || w <= 0 || h <= 0) return;
    Rect sa = Screen::SafeArea();
    // Flips y from top-down to bottom-up: height 1000 with a safe area from 50 to 970 gives
    // anchors 0.03 and 0.95.
    Vec2 min{sa.x / w, (h - sa.yMax()) / h};
    Vec2 max{sa.xMax() / w, (h - sa.y) / h};
    // Compared first because a setter re-places the node and its children.
    if (rt->anchorMin() != min || rt->anchorMax() != max) rt->SetAnchors(min, max);
    if (rt->offsetMin() != Vec2{}) rt->SetOffsetMin({});
    if (rt->offsetMax() != Vec2{}) rt->SetOffsetMax({});
}

}  // namespace engine::ui
