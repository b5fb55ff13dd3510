#pragma once
// A coloured rectangle, or a sprite or texture tinted by the colour: simple, nine-sliced, or filled
// (horizontal, vertical or radial) by a fill amount.
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace engine::ui {

class Image : public Graphic {
public:
    VELMO_CLONEABLE(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image();

    const UiSprite& sprite() const { return sprite_; }
    void SetSprite(UiSprite s) { sprite_ = std::move(s); }
    void SetTexture(std::shared_ptr<Texture> t) { sprite_ = UiSprite::FromTexture(std::move(t)); }
    const std::shared_ptr<Texture>& texture() const { return sprite_.texture; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = math::Clamp01(f); }

    // Its own material (for example a per-instance gradient); null draws with the default UI
    // material. The image keeps the material's "_MainTex" on its sprite and "_MaskTex" on its mask.
    void SetMaterial(std::shared_ptr<Material> m) { custom_ = std::move(m); }
    const std::shared_ptr<Material>& material() const { return custom_; }
    bool HasDefaultMaterial() const { return custom_ == nullptr; }
    // A texture whose alpha cuts the image out over its rectangle (a round swatch); null for none.
    void SetMask(std::shared_ptr<Texture> t) { mask_ = std::move(t); }
    const std::shared_ptr<Texture>& mask() const { return mask_; }

    void Draw(UiDrawContext& ctx) override;
    // Size of the sprite in UI units (zero without one).
    Vec2 NativeSize() const;
    void SetNativeSize();

private:
    void DrawSimple(UiDrawContext& ctx, Rect r, const Material& m);
    void DrawSliced(UiDrawContext& ctx, Rect r, const Material& m);
    void DrawFilled(UiDrawContext& ctx, Rect r, const Material& m);

    UiSprite sprite_;
    float fillAmount_ = 1;
    Material material_;
    Material masked_;
    std::shared_ptr<Material> custom_;
    std::shared_ptr<Texture> mask_;
};

}  // namespace engine::ui
