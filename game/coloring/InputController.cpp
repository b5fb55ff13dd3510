/*
 * Answers hit queries for finger 0 on request and steps the mesh pointer in each Update, both with
 * the same camera and switch.
 */
#include "game/coloring/InputController.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"

namespace game::coloring {

bool InputController::PointerHit(const engine::Node* target, engine::RaycastHit& hit) const {
    const auto* cam = camera.get();
    engine::Vec2 screen;
    if (!isEnabled || !cam || !target || !engine::ui::MeshPointer::FingerPosition(screen)) return false;
    const auto* collider = target->GetComponent<engine::MeshCollider>();
    if (!collider || !collider->Raycast(*cam, screen, hit)) return false;
    // A hit that is too far still leaves its data in hit, so callers must go by the return value.
    return hit.distance <= MinimalDistanceToPaint;
}

void InputController::Update() {
    pointer_.Step(camera.get(), isEnabled);
}

}  // namespace game::coloring
