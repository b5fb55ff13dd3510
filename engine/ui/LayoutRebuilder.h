#pragma once
// Runs the layout of a UI tree: sizes bottom-up, then fitters and groups top-down, widths first
// (texts wrap to the widths) and heights second. The canvas pass runs it every frame; call it
// directly to read positions straight after changing a laid-out tree.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform* root);
    // What a parent's layout reads for this node: layout element overrides, else its own layout
    // group's totals, else its text's preferred size, else nothing.
    static LayoutSizes SizesOf(RectTransform* rt, int axis);

private:
    static void Calculate(Node* n, int axis);
    static void Apply(Node* n, int axis);
};

}  // namespace engine::ui
