/*
 * Folds the enabled groups from a node up to the root into one value: alpha multiplies, while each
 * flag stops at the first group that turns it off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine::ui {

namespace {
template <class F>
void WalkGroups(const Node* n, F&& f) {
    for (; n; n = n->parent()) {
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // The group itself has already counted by now; only what would follow it is skipped,
            // including later groups on the same node.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const Node* n) {
    float a = 1;
    WalkGroups(n, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const Node* n) {
    bool ok = true;
    WalkGroups(n, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

bool CanvasGroup::InteractableAt(const Node* n) {
    bool ok = true;
    WalkGroups(n, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

}  // namespace engine::ui
