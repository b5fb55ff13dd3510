#pragma once
// One pointer's state as the event system routes it. Positions are UI space: screen pixels from
// the bottom-left corner.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    Ref<Node> pointerCurrentRaycast;  // topmost UI node under the pointer
    Ref<Node> pointerPressRaycast;
    Ref<Node> pointerPress;  // the node that took the press and may get the click
    Ref<Node> rawPointerPress;
    Ref<Node> pointerDrag;  // the node that gets drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine::ui
