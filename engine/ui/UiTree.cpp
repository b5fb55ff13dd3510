/*
 * Recurses through a canvas's nodes, working out each one's rectangle, matrix and inherited state
 * before calling the visitor. State travels by value, so what one branch changes reaches its
 * descendants but not its siblings. Inactive nodes and those awaiting destruction drop out with
 * their whole subtree.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't overlap give an empty one, not a negative size: 0..10 with 20..30
    // becomes 20..20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void UiTree::Walk(Canvas* canvas, const Visitor& visit) {
    if (!canvas || !canvas->node()) return;
    WalkNode(canvas->node(), Affine2::Identity(), Rect{}, State{}, visit, true);
}

void UiTree::WalkNode(Node* n, const Affine2& parentM, const Rect& parentRect, State state,
                      const Visitor& visit, bool root) {
    if (!n->activeSelf() || n->pendingDestroy()) return;
    Rect rect = parentRect;
    if (auto* rt = n->GetComponent<RectTransform>()) {
        rt->Sync(parentRect);
        rect = rt->RectIn(parentRect);
    }
    Affine2 m = root ? n->LocalMatrix() : parentM * n->LocalMatrix();
    for (auto* g : n->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Replaces the values gathered so far, while other groups combine with them: 0.5 under 0.5
        // gives 0.25, or 0.5 if it ignores its parents.
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    if (!visit(n, m, rect, state)) return;
    // Comes after the visit, so a mask clips the node's descendants but not its own graphics.
    if (auto* mask = n->GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect b = TransformBounds(m, rect);
        state.clip = state.hasClip ? Intersect(state.clip, b) : b;
        state.hasClip = true;
    }
    for (size_t i = 0; i < n->childCount(); ++i) WalkNode(n->child(i), m, rect, state, visit, false);
}

}  // namespace engine::ui
