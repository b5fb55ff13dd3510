/*
 * Turns a picture into one mesh per shape and draws those that reach the clip. Rebuild copies the
 * layers, lets the enabled modifiers edit the copy, makes the meshes and their joint bounds, then
 * indexes them in a grid when there are many. PrepareDraw must run before Draw, which uses the
 * world matrix stored there. Draw either looks up the grid cells under the clip or tests every
 * shape, and both paths keep the drawing order. Changes to the meshes or tint bump the revision
 * that ContentKey reports.
 */
#include "engine/vector/VectorRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Shaders.h"
#include "engine/vector/VectorModifier.h"

namespace engine {

namespace {

// Maps all four corners because a rotation or skew can make any of them the extreme one. The
// result is the axis-aligned box around them, which may be larger than the shape but does not cut
// it.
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

// Copies only the picture and tint. The meshes, grid and built_ keep their defaults, so the copy
// meshes itself in Awake with its own node's modifiers.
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
    // The tint is applied by the rasterizer options in Draw, so a new one needs no remeshing, only
    // a new content key.
    revision_.Bump();
}

void VectorRenderer::Rebuild() {
    built_ = true;
    layers_ = picture_ ? picture_->layers : std::vector<VectorLayer>{};
    // Without a node there are no modifiers to ask, and the layers are meshed as the picture has
    // them.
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
            // Starts from the first mesh's bounds; growing the default value instead could pull
            // the origin into the box.
            if (shapes_.empty()) bounds_ = d.mesh.bounds();
            bounds_.Encapsulate(d.mesh.bounds().min);
            bounds_.Encapsulate(d.mesh.bounds().max);
            shapes_.push_back(std::move(d));
        }
    // Once the list stands: a moved mesh takes a new revision, which drops its outline.
    for (const DrawnShape& d : shapes_) d.mesh.PrepareOutline();
    BuildGrid();
    revision_.Bump();
}

void VectorRenderer::BuildGrid() {
    grid_ = {};
    if (shapes_.size() < 64) return;  // few enough to test one by one
    // About one cell per shape: 100 shapes give a 10 by 10 grid, and the cap of 128 is reached at
    // 16384 shapes.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(shapes_.size()))), 1, 128);
    grid_.cols = grid_.rows = side;
    grid_.area = bounds_.rect();
    grid_.cells.resize(static_cast<size_t>(side) * side);
    // The floor on the size avoids dividing by zero when the picture is flat in one direction.
    const float cw = std::max(grid_.area.width, 1e-6f) / side, ch = std::max(grid_.area.height, 1e-6f) / side;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const Rect& b = shapes_[i].bounds;
        // The clamp matters at the far edge: with width 100 and 10 columns, xMax = 100 gives
        // column 10, which becomes 9. Draw must use the same cell size and origin, or it would
        // look in the wrong cells.
        const int c0 = std::clamp(static_cast<int>((b.xMin() - grid_.area.x) / cw), 0, side - 1);
        const int c1 = std::clamp(static_cast<int>((b.xMax() - grid_.area.x) / cw), 0, side - 1);
        const int r0 = std::clamp(static_cast<int>((b.yMin() - grid_.area.y) / ch), 0, side - 1);
        const int r1 = std::clamp(static_cast<int>((b.yMax() - grid_.area.y) / ch), 0, side - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) grid_.cells[static_cast<size_t>(r) * side + c].push_back(static_cast<uint32_t>(i));
    }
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
    // Only the shapes that reach this pass's clip (a band of rows, a redrawn rectangle), with a
    // pixel of margin for their anti-aliased edges.
    const float cx0 = static_cast<float>(ctx.clip.x0) - 1, cx1 = static_cast<float>(ctx.clip.x1) + 1;
    const float cy0 = static_cast<float>(ctx.clip.y0) - 1, cy1 = static_cast<float>(ctx.clip.y1) + 1;
    auto draw = [&](const DrawnShape& s) {
        const Rect pb = Transformed(toPixels, s.bounds);
        if (pb.xMax() < cx0 || pb.xMin() > cx1 || pb.yMax() < cy0 || pb.yMin() > cy1) return;
        ctx.rasterizer.DrawMesh(ctx.target, s.mesh, toPixels, s.material, options);
    };
    const float det = toPixels.Determinant();
    // A singular matrix cannot be inverted to bring the clip into picture units, so that case
    // falls through to the full scan.
    if (grid_.cols > 0 && std::isfinite(det) && det != 0) {
        // The clip in the picture's own units, and the grid cells under it.
        const Rect local = Transformed(toPixels.Inverse(), Rect::MinMax(cx0, cy0, cx1, cy1));
        const float cw = std::max(grid_.area.width, 1e-6f) / grid_.cols;
        const float ch = std::max(grid_.area.height, 1e-6f) / grid_.rows;
        const float fc0 = (local.xMin() - grid_.area.x) / cw, fc1 = (local.xMax() - grid_.area.x) / cw;
        const float fr0 = (local.yMin() - grid_.area.y) / ch, fr1 = (local.yMax() - grid_.area.y) / ch;
        // Written as a negation so that a NaN, which fails each comparison, also returns here
        // before the casts to int.
        if (!(fc1 >= 0 && fr1 >= 0 && fc0 < grid_.cols && fr0 < grid_.rows)) return;  // misses the picture
        const int c0 = std::max(0, static_cast<int>(fc0)), c1 = std::min(grid_.cols - 1, static_cast<int>(fc1));
        const int r0 = std::max(0, static_cast<int>(fr0)), r1 = std::min(grid_.rows - 1, static_cast<int>(fr1));
        const long long cells = static_cast<long long>(c1 - c0 + 1) * (r1 - r0 + 1);
        // The grid pays off only when under a quarter of it is touched: of 100 cells, 24 use it
        // (96 < 100) and 25 go to the full scan.
        if (cells * 4 < static_cast<long long>(grid_.cols) * grid_.rows) {
            // A bit per shape: a shape in several cells is drawn once, and the bits read in
            // order give the drawing order without a sort.
            thread_local std::vector<uint64_t> found;
            // The buffer is kept per thread to save allocations, so its old bits must be cleared
            // and its size matched to this renderer.
            found.assign((shapes_.size() + 63) / 64, 0);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    for (uint32_t i : grid_.cells[static_cast<size_t>(r) * grid_.cols + c])
                        found[i >> 6] |= uint64_t{1} << (i & 63);
            for (size_t w = 0; w < found.size(); ++w)
                for (uint64_t bits = found[w]; bits != 0; bits &= bits - 1)
                    draw(shapes_[w * 64 + static_cast<size_t>(__builtin_ctzll(bits))]);
            return;
        }
    }
    for (const DrawnShape& s : shapes_) draw(s);
}

}  // namespace engine
