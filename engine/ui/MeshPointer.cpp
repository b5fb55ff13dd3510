/*
 * Turns finger 0's touch phases into press and release calls on a node's handlers. Step compares
 * the touch with last frame's state, releases the old press before looking for a new one, then
 * casts a ray and remembers the node it hit until Release.
 */
#include "engine/ui/MeshPointer.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

namespace {

const Touch* Finger0() {
    const Touch* t = Input::FindTouch(0);
    return t && !t->synthetic ? t : nullptr;
}

// Disabled components hear it too: a painter switches itself on only while it paints.
template <class F>
void Each(Node* n, F&& f) {
    if (!n || !n->activeInHierarchy()) return;
    // Collected before calling, so a handler may add or remove components without upsetting the
    // walk; an empty Ref casts to null and is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : n->components())
        if (!c->pendingDestroy() && dynamic_cast<MeshPointerHandler*>(c.get())) targets.emplace_back(c.get());
    for (auto& c : targets)
        if (auto* h = dynamic_cast<MeshPointerHandler*>(c.get())) f(*h);
}

}  // namespace

bool MeshPointer::FingerPosition(Vec2& screen) {
    const Touch* t = Finger0();
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
    screen = t->position;
    return true;
}

void MeshPointer::Release() {
    Ref<Node> n = pressed_;
    pressed_ = nullptr;
    if (n) Each(n.get(), [](MeshPointerHandler& h) { h.OnMeshPointerUp(); });
}

void MeshPointer::Step(const Camera* camera, bool enabled) {
    const Touch* t = Finger0();
    const bool down = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    // A finger seen down without a Began phase still counts as new if it was up last frame.
    const bool began = down && (t->phase == TouchPhase::Began || !fingerWasDown_);
    // Recorded even while disabled, so a finger held through re-enabling does not start a press.
    fingerWasDown_ = down;
    if (!enabled || !camera) {
        Release();
        return;
    }
    if (pressed_ && (!down || began)) Release();
    if (!began || EventSystem::IsScreenPointOverUI(t->position)) return;
    RaycastHit hit;
    if (!MeshCollider::RaycastAll(*camera, t->position, hit) || !hit.collider->node()) return;
    pressed_ = hit.collider->node();
    Each(pressed_.get(), [](MeshPointerHandler& h) { h.OnMeshPointerDown(); });
}

}  // namespace engine::ui
