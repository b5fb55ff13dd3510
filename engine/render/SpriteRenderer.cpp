/*
 * Turns a sprite into a four-vertex quad in local space and draws it through the node's matrix.
 * The setters for sprite, colour and flip store their value and call Rebuild, which writes
 * positions, UVs and vertex colours anew; bounds, content key and drawing all read that quad and
 * the material.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shaders.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : material_(Shaders::Ui()) {
    Rebuild();
}

SpriteRenderer::SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)), material_(Shaders::Ui()) {
    Rebuild();
}

SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Drawable(o),
      sprite_(o.sprite_),
      color_(o.color_),
      flipX_(o.flipX_),
      flipY_(o.flipY_),
      material_(o.material_) {
    // The quad is not copied from o but built again from the copied fields.
    Rebuild();
}

void SpriteRenderer::SetSprite(Sprite s) {
    sprite_ = std::move(s);
    Rebuild();
}

void SpriteRenderer::SetColor(Color c) {
    color_ = c;
    Rebuild();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    Rebuild();
}

void SpriteRenderer::SetMaterial(const Material& m) {
    material_ = m;
    // Replaces whatever texture m carried with the sprite's. The quad does not depend on the
    // material, so no Rebuild is needed.
    material_.SetMainTexture(sprite_.texture);
}

void SpriteRenderer::Rebuild() {
    if (material_.mainTexture() != sprite_.texture) material_.SetMainTexture(sprite_.texture);
    const Vec2 size = sprite_.WorldSize();
    // The pivot lands on the local origin: a 200 x 100 pixel rect at 100 pixels per unit with a
    // centred pivot spans x -1 to 1 and y -0.5 to 0.5.
    const float x0 = -sprite_.pivot.x * size.x, y0 = -sprite_.pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    Rect r = sprite_.PixelRect();
    // A missing or zero-sized texture divides by 1 instead of 0.
    float tw = sprite_.texture && sprite_.texture->width() ? float(sprite_.texture->width()) : 1.0f;
    float th = sprite_.texture && sprite_.texture->height() ? float(sprite_.texture->height()) : 1.0f;
    // In a texture 64 wide, a rect at x 16 with width 32 gives u from 0.25 to 0.75.
    float u0 = r.x / tw, u1 = r.xMax() / tw, v0 = r.y / th, v1 = r.yMax() / th;
    if (!sprite_.texture) u0 = v0 = 0, u1 = v1 = 1;
    // Swapping UVs mirrors the picture inside an unchanged quad, so the bounds stay put whatever
    // the pivot.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    quad_.SetPositions({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    quad_.SetUvs({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    quad_.SetColors({color_, color_, color_, color_});
    quad_.SetTriangles({0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::PrepareDraw() {
    if (material_.mainTexture()) material_.mainTexture()->PrepareSampling();
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    return LocalToWorldBounds(quad_.bounds(), out);
}

uint64_t SpriteRenderer::ContentKey() const {
    return quad_.revision() * 0x9E3779B97F4A7C15ull ^ material_.ContentKey();
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!node() || !sprite_.texture) return;
    Rasterizer::Options o;
    o.clip = ctx.clip;
    // The right-hand matrix applies first: local to world, then world to pixels.
    ctx.rasterizer.DrawMesh(ctx.target, quad_, ctx.worldToPixels * node()->WorldMatrix(), material_, o);
}

}  // namespace engine
