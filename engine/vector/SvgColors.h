#pragma once
// CSS colour values as SVG files use them: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb(...)",
// "rgba(...)" with numbers or percentages, the CSS named colours and "transparent".
#include <string_view>

#include "engine/render/Color32.h"

namespace engine {

class SvgColors {
public:
    // Case-insensitive; surrounding spaces are allowed. False leaves out untouched.
    static bool Parse(std::string_view text, Color& out);
    static bool FindNamed(std::string_view lowerName, Color& out);
};

}  // namespace engine
