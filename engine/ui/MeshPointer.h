#pragma once
// Finger 0 (the mouse) on the world's mesh colliders, seen through one camera. A touch that
// begins over the interface belongs to the interface and never reaches a mesh. A touch that begins
// on a collider presses it: its node's MeshPointerHandler components get OnMeshPointerDown, and
// the same node gets OnMeshPointerUp when the finger lifts, wherever it is then, or when the
// pointer is switched off. Disabled components hear both.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class MeshPointerHandler {
public:
    virtual ~MeshPointerHandler() = default;
    virtual void OnMeshPointerDown() = 0;
    virtual void OnMeshPointerUp() = 0;
};

class MeshPointer {
public:
    // Once a frame, after the input. Switched off, a press under way is released.
    void Step(const Camera* camera, bool enabled);
    // The node pressed now, or null.
    Node* pressed() const { return pressed_.get(); }
    // Where finger 0 is while it is down (screen pixels from the top left).
    static bool FingerPosition(Vec2& screen);

private:
    void Release();
    Ref<Node> pressed_;
    bool fingerWasDown_ = false;
};

}  // namespace engine::ui
