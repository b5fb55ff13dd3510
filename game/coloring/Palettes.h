#pragma once
// The palette pages of the free mode, one list per kind in page order, read from
// "palettes/palettes.json" with its pattern textures and previews beside it.
//
// Loading never fails outright: a bad channel, an unknown entry or a missing texture is logged with
// "[Palettes]" and skipped or kept without its texture; a page whose kind does not match its list
// keeps its colours but is left white by the panel, as a page without a kind. Pattern names are a
// saved key (progress stores them): a repeated name is reported and the first one wins.
#include <memory>
#include <string>
#include <vector>

#include "game/coloring/GradientPalette.h"

namespace engine {
class Texture;
}

namespace game::coloring {

struct Palettes {
    static constexpr const char* TAG = "[Palettes] ";

    std::vector<GradientPalette> basePalettes;
    std::vector<GradientPalette> gradientPalettes;
    std::vector<GradientPalette> artPalettes;
    std::vector<GradientPalette> texturePalettes;

    // The pages of a kind (none for My Colors and None).
    const std::vector<GradientPalette>* PagesOf(PaletteType type) const;
    // The first pattern of that name in the texture pages, or none.
    std::shared_ptr<engine::Texture> GetColorTextureByName(const std::string& name) const;

    // From a document's text; dir is where its texture paths start. Warnings go to the log.
    static Palettes Parse(const std::string& json, const std::string& dir);
    // From a file, relative to the assets folder unless absolute ("palettes/palettes.json" is the
    // built-in one); textures are found beside it. Empty (logged) when it is missing.
    static Palettes Load(const std::string& file = "palettes/palettes.json");
    // A PNG under "palettes/" in the assets folder (the swatch mask), or none (logged).
    static std::shared_ptr<engine::Texture> LoadAssetTexture(const std::string& relative);
};

}  // namespace game::coloring
