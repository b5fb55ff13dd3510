/*
 * Shared work for layout groups: picks the children that take part, turns the alignment into a
 * starting offset and writes sizes and positions. Offsets are measured right and down from the
 * group's top-left corner; SetChildAlongAxis converts them to anchored positions, where y grows
 * upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Node* n = node();
    if (!n) return out;
    for (size_t i = 0; i < n->childCount(); ++i) {
        Node* c = n->child(i);
        if (!c->activeSelf() || c->pendingDestroy()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    // The alignment value is read as a cell in rows of three: 5 gives 1.0 across and 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    auto* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    float needed = required + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float surplus = available - needed;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    // Both anchors sit at the top-left corner, which makes sizeDelta the child's actual size.
    if (child->anchorMin() != Vec2{0, 1} || child->anchorMax() != Vec2{0, 1})
        child->SetAnchors({0, 1}, {0, 1});
    Vec2 sd = child->sizeDelta();
    if (size >= 0) {
        if (axis == 0)
            sd.x = size;
        else
            sd.y = size;
        if (sd != child->sizeDelta()) child->SetSizeDelta(sd);
    } else {
        // A negative size keeps the child's current one.
        size = axis == 0 ? sd.x : sd.y;
    }
    Vec2 p = child->anchoredPosition();
    Vec2 pv = child->pivot();
    // The position refers to the pivot: pos 10, size 100 and pivot 0.5 give x 60, or y -60.
    if (axis == 0)
        p.x = pos + size * pv.x;
    else
        p.y = -pos - size * (1 - pv.y);
    if (p != child->anchoredPosition()) child->SetAnchoredPosition(p);
}

}  // namespace engine::ui
