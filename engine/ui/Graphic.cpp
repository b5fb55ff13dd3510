/*
 * Turns a graphic's local-space triangles into a clipped, tinted rasteriser call, so a subclass's
 * Draw only has to supply geometry and a material.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::DrawTriangles(UiDrawContext& ctx, const Vec2* local, const Vec2* uvs, size_t count,
                            const uint32_t* indices, size_t indexCount, const Material& material) const {
    Color c = DrawColor();
    c.a *= ctx.alpha;
    if (c.a <= 0.0f || count == 0) return;
    // Scratch buffer kept per thread so its capacity is reused between draws; the positions in it
    // last only until the next call on the same thread.
    static thread_local std::vector<Vec2> screen;
    screen.resize(count);
    for (size_t i = 0; i < count; ++i) screen[i] = ctx.localToScreen.Apply(local[i]);
    Rasterizer::Vertices v;
    v.positions = screen.data();
    v.uvs = uvs;
    v.count = count;
    v.indices = indices;
    v.indexCount = indexCount;
    Rasterizer::Options o;
    o.clip = ctx.clip;
    o.tint = c;
    ctx.rasterizer.Draw(ctx.target, v, material, o);
}

}  // namespace engine::ui
