#pragma once
// Alpha, interactivity and touch blocking for a subtree. Alpha multiplies down the tree; a group
// that does not block raycasts hides its subtree from hit tests (touches pass through to what lies
// beneath); a group that is not interactable turns off the selectables beneath. A group that ignores
// its parent groups stops the walk up the tree.
#include "engine/core/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    VELMO_CLONEABLE(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
    float GetAlpha() const { return alpha; }

    // Effective values for a node, from the enabled groups on it and its ancestors.
    static float AlphaOf(const Node* n);
    static bool BlocksRaycastsAt(const Node* n);
    static bool InteractableAt(const Node* n);
};

}  // namespace engine::ui
