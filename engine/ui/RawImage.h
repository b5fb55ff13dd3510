#pragma once
// A texture drawn over the rectangle, tinted by the colour, through a UV rectangle.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    VELMO_CLONEABLE(RawImage)
    RawImage();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    // UV space, (0, 0) bottom-left.
    Rect uvRect{0, 0, 1, 1};

    // Its own material; null draws with the default UI material. Its "_MainTex" follows the texture.
    void SetMaterial(std::shared_ptr<Material> m) { custom_ = std::move(m); }
    const std::shared_ptr<Material>& material() const { return custom_; }
    bool HasDefaultMaterial() const { return custom_ == nullptr; }

    void Draw(UiDrawContext& ctx) override;

private:
    std::shared_ptr<Texture> texture_;
    Material material_;
    std::shared_ptr<Material> custom_;
};

}  // namespace engine::ui
