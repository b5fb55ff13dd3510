#pragma once
// One swatch page: its kind, a name for its strip cell, and its colours in order.
#include <string>
#include <vector>

#include "game/coloring/GradientColor.h"
#include "game/coloring/PaletteType.h"

namespace game::coloring {

struct GradientPalette {
    PaletteType type = PaletteType::None;
    std::string name;
    std::vector<GradientColor> colors;
};

}  // namespace game::coloring
