/*
 * Lays children out in a row or a column, one axis at a time. CalcAlongAxis gathers the children's
 * sizes into the group's totals, and SetChildrenAlongAxis reads those totals back to share out the
 * real space, so an axis has to be calculated before it is set. Both go through ChildSizes and
 * therefore agree on what a child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control,
                                                        bool expand) const {
    LayoutSizes s;
    if (control) {
        s = LayoutRebuilder::SizesOf(child, axis);
    } else {
        float cur = axis == 0 ? child->rect().width : child->rect().height;
        s.min = s.preferred = cur;
    }
    // Forced expansion gives a child at least one share of the surplus; a larger flexible value of
    // its own is kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes t{pad, pad, 0};
    // True when this axis runs across the line of children: axis 0 for a column, axis 1 for a row.
    // Sizes across the line take the maximum; sizes along it add up.
    bool cross = vertical ^ (axis == 1);
    auto children = LayoutChildren();
    for (auto* c : children) {
        LayoutSizes s = ChildSizes(c, axis, control, expand);
        if (cross) {
            t.min = std::max(s.min + pad, t.min);
            t.preferred = std::max(s.preferred + pad, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken back; an empty group has
    // added none.
    if (!cross && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    SetTotals(axis, t);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    auto* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = AlignmentOnAxis(axis);
    bool cross = vertical ^ (axis == 1);
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (cross) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (auto* c : children) {
            LayoutSizes s = ChildSizes(c, axis, control, expand);
            // The child fills the inner space within its limits: with 200 inside and sizes of 50
            // to 120 it gets 120, or the full 200 once it is flexible.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                float cur = axis == 0 ? c->rect().width : c->rect().height;
                SetChildAlongAxis(c, axis, start + (required - cur) * align);
            }
        }
        return;
    }
    LayoutSizes t = total(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMul = 0;
    float surplus = size - t.preferred;
    // Surplus either shifts the whole line by the alignment or is shared by flexible weight: 60
    // over a total of 3 gives 20 per unit. GetStartOffset adds the padding itself, so it is taken
    // out of the preferred total first.
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = GetStartOffset(axis, t.preferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else
            flexMul = surplus / t.flexible;
    }
    // When space is short of the preferred total, children grow from minimum to preferred by the
    // same fraction: totals of 100 and 200 in a size of 150 give 0.5. Equal totals would divide by
    // zero, hence the test.
    float minMaxLerp = t.min != t.preferred ? math::Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
    for (auto* c : children) {
        LayoutSizes s = ChildSizes(c, axis, control, expand);
        float childSize = math::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexMul;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float cur = axis == 0 ? c->rect().width : c->rect().height;
            SetChildAlongAxis(c, axis, pos + (childSize - cur) * align);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine::ui
