/*
 * Builds the pattern colour from a texture and its preview, and the plain white colour.
 */
#include "game/coloring/GradientColor.h"

#include "game/geometry/ColoringConsts.h"

namespace game::coloring {

// textureName is declared before texture, so the name is read before tex is moved away. A null tex
// leaves it empty, and isTexture() is then false.
GradientColor::GradientColor(std::shared_ptr<engine::Texture> tex, std::shared_ptr<engine::Sprite> preview)
    : firstColor(geometry::ColoringConsts::WhiteColor32),
      secondColor(geometry::ColoringConsts::WhiteColor32),
      textureName(tex ? tex->name() : std::string()),
      texture(std::move(tex)),
      texturePreview(std::move(preview)) {}

GradientColor GradientColor::White() {
    return GradientColor(geometry::ColoringConsts::WhiteColor32);
}

}  // namespace game::coloring
