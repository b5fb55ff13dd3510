#pragma once
// Helpers shared by several scenes. Opening a picture (LoadColoringScene) joins this class once
// the dialog framework exists.
#include <string_view>

#include "engine/render/Color32.h"

namespace game::utils {

class CommonUtils {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a basic colour name ("red",
    // "darkblue", "grey"...); anything else is opaque white.
    static engine::Color32 ParseHtmlToColor32(std::string_view htmlStr);
};

}  // namespace game::utils
