/*
 * Walks a node tree twice for one axis before starting the other. Calculate visits children ahead
 * of their parent, so a group can total sizes already worked out below it; Apply visits parents
 * first. The totals kept inside the groups carry the result between the walks, and SizesOf reads
 * them back.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
LayoutGroup* ActiveGroup(const Node* n) {
    auto* g = n->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

LayoutSizes LayoutRebuilder::SizesOf(RectTransform* rt, int axis) {
    LayoutSizes s;
    Node* n = rt ? rt->node() : nullptr;
    if (!n) return s;
    if (LayoutGroup* g = ActiveGroup(n)) {
        s = g->total(axis);
    } else if (auto* t = n->GetComponent<Text>(); t && t->enabled()) {
        s.preferred = axis == 0 ? t->PreferredWidth() : t->PreferredHeight();
    }
    if (auto* le = n->GetComponent<LayoutElement>(); le && le->enabled()) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // A negative override means not set, while 0 is a real value that replaces the measured
        // size.
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    // Raises preferred to min: min 50 with preferred 20 comes out as 50 and 50.
    s.preferred = std::max(s.min, s.preferred);
    return s;
}

void LayoutRebuilder::Calculate(Node* n, int axis) {
    if (!n->activeSelf()) return;
    for (size_t i = 0; i < n->childCount(); ++i) Calculate(n->child(i), axis);
    if (LayoutGroup* g = ActiveGroup(n)) g->CalculateLayout(axis);
}

void LayoutRebuilder::Apply(Node* n, int axis) {
    if (!n->activeSelf()) return;
    // The fitter goes first because the group places children inside the rectangle the fitter may
    // just have resized.
    if (auto* f = n->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply(axis);
    if (LayoutGroup* g = ActiveGroup(n)) g->SetLayout(axis);
    for (size_t i = 0; i < n->childCount(); ++i) Apply(n->child(i), axis);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->node()) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root->node(), axis);
        Apply(root->node(), axis);
    }
}

}  // namespace engine::ui
