#pragma once
// Walks a root canvas's active tree in drawing order (parents before children, siblings in order),
// keeping each node's rectangles in step and handing the visitor its transform, rectangle, the
// multiplied canvas-group alpha, whether touches may hit it and the clip of the masks above it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine::ui {

class Canvas;

class UiTree {
public:
    struct State {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool hasClip = false;
        Rect clip;  // UI space
    };
    // Returning false skips the node's children.
    using Visitor =
        std::function<bool(Node* node, const Affine2& localToUi, const Rect& rect, const State& state)>;

    static void Walk(Canvas* canvas, const Visitor& visit);

private:
    static void WalkNode(Node* n, const Affine2& parentM, const Rect& parentRect, State state,
                         const Visitor& visit, bool root);
};

}  // namespace engine::ui
