#include "engine/vector/VectorRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Shaders.h"
#include "engine/vector/VectorModifier.h"

namespace engine {

namespace {

Rect Transformed(const Affine2& m, const Rect& r) {
    const Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                       m.Apply(r.max())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace

VectorRenderer::VectorRenderer(const VectorRenderer& o) : Drawable(o), picture_(o.picture_), tint_(o.tint_) {}

void VectorRenderer::Awake() {
    // A picture given before the node existed is meshed now, with the node's modifiers.
    if (!built_) Rebuild();
}

void VectorRenderer::SetPicture(std::shared_ptr<const VectorPicture> picture) {
    picture_ = std::move(picture);
    Rebuild();
}

void VectorRenderer::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    revision_.Bump();
}

void VectorRenderer::Rebuild() {
    built_ = true;
    layers_ = picture_ ? picture_->layers : std::vector<VectorLayer>{};
    if (node())
        for (VectorModifier* m : node()->GetComponents<VectorModifier>())
            if (m->enabled()) m->ModifyLayers(picture_ ? &layers_ : nullptr);

    shapes_.clear();
    bounds_ = {};
    for (const VectorLayer& layer : layers_)
        for (const VectorShape& shape : layer.shapes) {
            DrawnShape d;
            d.mesh.SetPositions(shape.vertices);
            d.mesh.SetColors(std::vector<Color>(shape.vertices.size(), shape.fill));
            // A modifier may have edited the geometry; the mesh refuses indices it cannot hold.
            if (!d.mesh.SetTriangles(shape.triangles) || d.mesh.triangleCount() == 0) continue;
            d.material.SetShader(Shaders::Flat());
            d.material.SetColor(shape.fill);
            d.bounds = d.mesh.bounds().rect();
            if (shapes_.empty()) bounds_ = d.mesh.bounds();
            bounds_.Encapsulate(d.mesh.bounds().min);
            bounds_.Encapsulate(d.mesh.bounds().max);
            shapes_.push_back(std::move(d));
        }
    // Once the list stands: a moved mesh takes a new revision, which drops its outline.
    for (const DrawnShape& d : shapes_) d.mesh.PrepareOutline();
    revision_.Bump();
}

bool VectorRenderer::WorldBounds(Rect& out) const {
    return !shapes_.empty() && LocalToWorldBounds(bounds_, out);
}

uint64_t VectorRenderer::ContentKey() const {
    return revision_.value();
}

void VectorRenderer::PrepareDraw() {
    world_ = node() ? node()->WorldMatrix() : Affine2{};
}

void VectorRenderer::Draw(DrawContext& ctx) const {
    if (shapes_.empty()) return;
    const Affine2 toPixels = ctx.worldToPixels * world_;
    Rasterizer::Options options;
    options.clip = ctx.clip;
    options.tint = tint_;
    // Only the shapes that reach this pass's clip (a band of rows, a dirty rectangle), with a pixel
    // of margin for their anti-aliased edges.
    const float cx0 = static_cast<float>(ctx.clip.x0) - 1, cx1 = static_cast<float>(ctx.clip.x1) + 1;
    const float cy0 = static_cast<float>(ctx.clip.y0) - 1, cy1 = static_cast<float>(ctx.clip.y1) + 1;
    for (const DrawnShape& s : shapes_) {
        const Rect pb = Transformed(toPixels, s.bounds);
        if (pb.xMax() < cx0 || pb.xMin() > cx1 || pb.yMax() < cy0 || pb.yMin() > cy1) continue;
        ctx.rasterizer.DrawMesh(ctx.target, s.mesh, toPixels, s.material, options);
    }
}

}  // namespace engine
