#pragma once
// Draws the mesh of the node's MeshFilter with a material. The sort depth is the node's world
// depth plus the mesh bounds' centre z, so vertices placed off the node's plane count.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : material_(std::move(material)) {}
    // A clone shares the material until it asks for its own, and finds its own mesh filter.
    MeshRenderer(const MeshRenderer& o) : Drawable(o), material_(o.material_), mesh_(o.mesh_) {}
    VELMO_CLONEABLE(MeshRenderer)

    // The material as assigned, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        ownsMaterial_ = false;
    }
    // This renderer's own copy: the first call copies the shared material (or makes a flat one),
    // later calls return the same copy.
    Material* material();

    // A mesh set here wins over the MeshFilter's.
    const std::shared_ptr<Mesh>& meshOverride() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* mesh() const;

    float SortDepth() const override;
    bool WorldBounds(Rect& out) const override;
    uint64_t ContentKey() const override;
    void PrepareDraw() override;
    bool PrepareConcurrently() override;
    void Draw(DrawContext& ctx) const override;

private:
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_;
    mutable Ref<MeshFilter> filter_;
    const Mesh* drawMesh_ = nullptr;
    bool ownsMaterial_ = false;
};

}  // namespace engine
