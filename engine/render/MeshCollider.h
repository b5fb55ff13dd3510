#pragma once
// A mesh that pointer rays hit. Rays come from an orthographic camera, so a ray through a screen
// point is the world point under it, looking along +z: a hit is the triangle of the mesh (in the
// node's world transform) that contains that point, with the barycentric UV and the distance from
// the camera. Without a mesh of its own the collider uses the node's MeshFilter.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Mesh;
class MeshFilter;

struct RaycastHit {
    class MeshCollider* collider = nullptr;
    int triangle = -1;   // index of the triangle (its first index is 3 x triangle)
    Vec3 point;          // world hit
    Vec2 uv;             // interpolated texture coordinate (0 when the mesh has none)
    float distance = 0;  // from the camera along the ray
};

class MeshCollider : public Component {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& o);
    MeshCollider& operator=(const MeshCollider&) = delete;
    ~MeshCollider() override;
    VELMO_CLONEABLE(MeshCollider)

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* mesh() const;

    // The hit of the world point (x, y) seen from depth rayOriginZ; false when it misses.
    bool Raycast(Vec2 world, float rayOriginZ, RaycastHit& hit) const;
    // The nearest hit among enabled colliders on active nodes for the screen point (pixels from
    // the top left) through the camera; only what lies in front of the camera counts.
    static bool RaycastAll(const Camera& camera, Vec2 screenPoint, RaycastHit& hit);
    // This collider alone, through the camera.
    bool Raycast(const Camera& camera, Vec2 screenPoint, RaycastHit& hit) const;

private:
    static std::vector<MeshCollider*>& List() {
        static auto* list = new std::vector<MeshCollider*>();
        return *list;
    }
    size_t index_ = 0;
    std::shared_ptr<Mesh> mesh_;
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
