#pragma once
// A colour of the colouring as palettes and pickers hand it to fills and the brush: a plain colour
// (both colours equal), a two-colour gradient, or a pattern texture (both colours white).
#include <memory>
#include <string>

#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game::coloring {

struct GradientColor {
    engine::Color32 firstColor{0, 0, 0, 0};
    engine::Color32 secondColor{0, 0, 0, 0};
    std::string textureName;
    // In memory only; a reloaded colour finds its pattern again by textureName.
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Sprite> texturePreview;

    GradientColor() = default;
    GradientColor(engine::Color32 first, engine::Color32 second) : firstColor(first), secondColor(second) {}
    explicit GradientColor(engine::Color32 color) : firstColor(color), secondColor(color) {}
    // A pattern: both colours opaque white, textureName the texture's name.
    GradientColor(std::shared_ptr<engine::Texture> texture, std::shared_ptr<engine::Sprite> preview);

    bool isTexture() const { return !textureName.empty(); }

    // Opaque white in both colours: the colour of an unfilled layer.
    static GradientColor White();

    // Colours and texture name; the in-memory references are not compared.
    bool operator==(const GradientColor& o) const {
        return firstColor == o.firstColor && secondColor == o.secondColor && textureName == o.textureName;
    }
};

}  // namespace game::coloring
