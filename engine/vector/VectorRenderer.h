#pragma once
// Draws a vector picture: every shape of every layer in drawing order, each in its flat fill
// colour times the renderer's tint. Before meshing, the VectorModifiers on the same node adjust
// a copy of the layers; Rebuild runs them again after their inputs change.
//
// Each shape is its own draw, so overlapping layers composite in order as in the document; the
// triangles within a shape blend once, so they leave no seams.
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Revision.h"
#include "engine/vector/VectorPicture.h"

namespace engine {

class VectorRenderer : public Drawable {
public:
    VectorRenderer() = default;
    explicit VectorRenderer(std::shared_ptr<const VectorPicture> picture) : picture_(std::move(picture)) {}
    VectorRenderer(const VectorRenderer& o);
    VELMO_CLONEABLE(VectorRenderer)

    const std::shared_ptr<const VectorPicture>& picture() const { return picture_; }
    // Takes the picture and meshes it at once.
    void SetPicture(std::shared_ptr<const VectorPicture> picture);
    // Runs the modifiers on a fresh copy of the layers and rebuilds the mesh.
    void Rebuild();

    // The layers as last meshed, after the modifiers.
    const std::vector<VectorLayer>& layers() const { return layers_; }
    // One mesh per drawn shape, in drawing order; its vertex colours hold the fill.
    size_t ShapeMeshCount() const { return shapes_.size(); }
    const Mesh& ShapeMesh(size_t i) const { return shapes_[i].mesh; }

    Color tint() const { return tint_; }
    void SetTint(Color c);

    bool WorldBounds(Rect& out) const override;
    uint64_t ContentKey() const override;
    void PrepareDraw() override;
    void Draw(DrawContext& ctx) const override;

    void Awake() override;

private:
    // Draw reads these only, from several render workers at once.
    struct DrawnShape {
        Mesh mesh;
        Material material;  // flat colour: the shape's fill
        Rect bounds;
    };

    // Shapes by the cells of a grid over the picture's bounds that their bounds touch, each cell's
    // list in drawing order, so a pass over part of the picture finds its shapes without testing all.
    struct Grid {
        int cols = 0, rows = 0;
        Rect area;
        std::vector<std::vector<uint32_t>> cells;
    };
    void BuildGrid();

    std::shared_ptr<const VectorPicture> picture_;
    std::vector<VectorLayer> layers_;
    std::vector<DrawnShape> shapes_;
    Grid grid_;
    Bounds bounds_;
    Affine2 world_;  // the node's world matrix, taken before each pass
    bool built_ = false;
    Color tint_ = Color::White();
    Revision revision_;
};

}  // namespace engine
