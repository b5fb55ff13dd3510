#pragma once
// Brush input of the scene: finger 0 on the paintable meshes through the main camera, switched on
// and off as a whole. While it is off no touch becomes paint and a stroke under way ends.
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/MeshPointer.h"

namespace engine {
class Camera;
struct RaycastHit;
}

namespace game::coloring {

class InputController : public engine::SceneSingleton<InputController> {
public:
    bool isEnabled = false;
    // The farthest a hit may lie from the camera and still paint (world units).
    float MinimalDistanceToPaint = 1000;
    engine::Ref<engine::Camera> camera;

    // The hit of finger 0 on this node's collider this frame, if it is down and painting is on.
    bool PointerHit(const engine::Node* target, engine::RaycastHit& hit) const;
    void Update() override;

private:
    engine::ui::MeshPointer pointer_;
};

}  // namespace game::coloring
