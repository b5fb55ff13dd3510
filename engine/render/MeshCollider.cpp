/*
 * Finds which mesh triangle lies under a point, working in the mesh's local XY plane and using z
 * only for depth. Colliders enter a shared list on construction and leave it on destruction.
 * RaycastAll walks that list and calls the camera overload, which turns the screen point into a
 * world point and hands it to the triangle test.
 */
#include "engine/render/MeshCollider.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshCollider::MeshCollider() : index_(List().size()) { List().push_back(this); }

// The copy takes its own list slot and leaves filter_ unset, so it looks up the filter on its own
// node.
MeshCollider::MeshCollider(const MeshCollider& o) : Component(o), index_(List().size()), mesh_(o.mesh_) {
    List().push_back(this);
}

MeshCollider::~MeshCollider() {
    // The last entry fills the gap, making removal constant-time: destroying A in A, B, C leaves
    // C, B, with C's index_ now 0. List order is therefore not creation order.
    MeshCollider* last = List().back();
    List()[index_] = last;
    last->index_ = index_;
    List().pop_back();
}

// An explicitly set mesh wins; otherwise the node's MeshFilter is found once and remembered.
const Mesh* MeshCollider::mesh() const {
    if (mesh_) return mesh_.get();
    if (!filter_ && node()) filter_ = node()->GetComponent<MeshFilter>();
    auto* f = filter_.get();
    return f ? f->mesh().get() : nullptr;
}

bool MeshCollider::Raycast(Vec2 world, float rayOriginZ, RaycastHit& hit) const {
    const Mesh* m = mesh();
    Node* n = node();
    if (!m || !n || m->triangleCount() == 0) return false;
    const Affine2 toLocal = n->WorldMatrix().Inverse();
    const Vec2 p = toLocal.Apply(world);
    const Bounds& b = m->bounds();
    const Vec3 lo = b.min, hi = b.max;
    if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) return false;
    const auto& pos = m->positions();
    const auto& tri = m->triangles();
    const bool uvs = m->hasUvs();
    // The first match in index order is returned, even if a later triangle is nearer.
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
        const Vec3 &a = pos[tri[t]], &bb = pos[tri[t + 1]], &c = pos[tri[t + 2]];
        // Twice the signed area. Dividing by it makes the weights independent of winding, and
        // near-zero triangles are skipped to avoid dividing by almost nothing.
        const float det = (bb.y - c.y) * (a.x - c.x) + (c.x - bb.x) * (a.y - c.y);
        if (std::fabs(det) < 1e-12f) continue;
        // Weights sum to 1: for corners (0,0), (1,0), (0,1), the point (0.25, 0.25) gets 0.5,
        // 0.25, 0.25.
        const float w0 = ((bb.y - c.y) * (p.x - c.x) + (c.x - bb.x) * (p.y - c.y)) / det;
        const float w1 = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / det;
        const float w2 = 1.0f - w0 - w1;
        // Edges count as inside, so a point on an edge shared by two triangles hits one of them.
        constexpr float kEps = -1e-6f;
        if (w0 < kEps || w1 < kEps || w2 < kEps) continue;
        hit.collider = const_cast<MeshCollider*>(this);
        hit.triangle = static_cast<int>(t / 3);
        const float z = n->WorldDepth() + a.z * w0 + bb.z * w1 + c.z * w2;
        hit.point = {world.x, world.y, z};
        hit.distance = z - rayOriginZ;
        if (uvs) {
            const auto& uv = m->uvs();
            const Vec2 ua = uv[tri[t]], ub = uv[tri[t + 1]], uc = uv[tri[t + 2]];
            hit.uv = {ua.x * w0 + ub.x * w1 + uc.x * w2, ua.y * w0 + ub.y * w1 + uc.y * w2};
        } else {
            hit.uv = {};
        }
        return true;
    }
    return false;
}

bool MeshCollider::Raycast(const Camera& camera, Vec2 screenPoint, RaycastHit& hit) const {
    if (!isActiveAndEnabled() || pendingDestroy()) return false;
    const Vec3 w = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // A local result keeps the caller's hit untouched when the surface proves to lie behind the
    // ray's origin.
    RaycastHit h;
    if (!Raycast(w.xy(), w.z, h) || h.distance < 0) return false;
    hit = h;
    return true;
}

bool MeshCollider::RaycastAll(const Camera& camera, Vec2 screenPoint, RaycastHit& hit) {
    bool found = false;
    for (const MeshCollider* c : List()) {
        if (!c->node()) continue;
        RaycastHit h;
        if (!c->Raycast(camera, screenPoint, h)) continue;
        // Testing found first avoids reading a distance not yet set; on equal distances the
        // earlier list entry stays.
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
        }
    }
    return found;
}

}  // namespace engine
