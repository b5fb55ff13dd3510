#pragma once
// Draws a sprite as a textured quad on the node's plane, tinted by color. It keeps a material of
// its own (the UI shader unless one is given) whose main texture follows the sprite.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer();
    explicit SpriteRenderer(Sprite sprite);
    SpriteRenderer(const SpriteRenderer& o);
    VELMO_CLONEABLE(SpriteRenderer)

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s);
    Color color() const { return color_; }
    void SetColor(Color c);
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y);
    // Copied: the renderer's material is always its own.
    void SetMaterial(const Material& m);
    Material* material() { return &material_; }

    bool WorldBounds(Rect& out) const override;
    uint64_t ContentKey() const override;
    void PrepareDraw() override;
    void Draw(DrawContext& ctx) const override;

private:
    void Rebuild();

    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    Material material_;
    Mesh quad_;
};

}  // namespace engine
