/*
 * Picks the mesh to draw, reports its depth, bounds and change key, and passes it to the
 * rasterizer. Draw reads only the mesh pointer stored by PrepareDraw or by a PrepareConcurrently
 * that returned true, so one of them has to run first. That pointer is raw and owns nothing, so
 * the mesh must stay alive until drawing ends.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Drawn in place of a missing material, so a forgotten assignment shows up on screen.
const Material& FallbackMaterial() {
    static const Material m = [] {
        Material f;
        f.SetColor(Color(1, 0, 1, 1));
        return f;
    }();
    return m;
}
}  // namespace

Material* MeshRenderer::material() {
    // A clone starts with this flag false, so it makes its own copy here even when the material
    // came from a renderer that owned it.
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return material_.get();
}

const Mesh* MeshRenderer::mesh() const {
    if (mesh_) return mesh_.get();
    // One look at the weak handle: the renderer asks several times a frame for every renderer.
    MeshFilter* filter = filter_.get();
    if (!filter && node()) {
        filter_ = node()->GetComponent<MeshFilter>();
        filter = filter_.get();
    }
    return filter ? filter->mesh().get() : nullptr;
}

float MeshRenderer::SortDepth() const {
    const Mesh* m = mesh();
    float z = node() ? node()->WorldDepth() : 0.0f;
    // A node at depth 5 with a mesh centred on z = 2 sorts at 7; an empty mesh adds nothing.
    return m && m->vertexCount() ? z + m->bounds().center().z : z;
}

bool MeshRenderer::WorldBounds(Rect& out) const {
    const Mesh* m = mesh();
    return m && m->vertexCount() > 0 && LocalToWorldBounds(m->bounds(), out);
}

uint64_t MeshRenderer::ContentKey() const {
    const Mesh* m = mesh();
    uint64_t k = m ? m->revision() : 0;
    k = k * 0x9E3779B97F4A7C15ull ^ (material_ ? material_->ContentKey() : 1);
    // The address tells apart two meshes that happen to have the same revision.
    return k * 31 + static_cast<uint64_t>(reinterpret_cast<uintptr_t>(m));
}

void MeshRenderer::PrepareDraw() {
    drawMesh_ = mesh();
    if (drawMesh_) drawMesh_->PrepareOutline();
    if (material_ && material_->mainTexture()) material_->mainTexture()->PrepareSampling();
}

bool MeshRenderer::PrepareConcurrently() {
    // Outlines and sampling copies are shared, so only PrepareDraw builds them.
    const Mesh* m = mesh();
    // Returning false leaves drawMesh_ unchanged, so PrepareDraw must still run.
    if (m && !m->outline()) return false;
    if (material_ && material_->mainTexture() && !material_->mainTexture()->samplingPrepared()) return false;
    drawMesh_ = m;
    return true;
}

void MeshRenderer::Draw(DrawContext& ctx) const {
    const Mesh* m = drawMesh_;
    if (!m || m->triangleCount() == 0 || !node()) return;
    Rasterizer::Options o;
    o.clip = ctx.clip;
    ctx.rasterizer.DrawMesh(ctx.target, *m, ctx.worldToPixels * node()->WorldMatrix(),
                            material_ ? *material_ : FallbackMaterial(), o);
}

}  // namespace engine
