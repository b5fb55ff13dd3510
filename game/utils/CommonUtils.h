#pragma once
// Helpers shared by several scenes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"

namespace game::utils {

class CommonUtils {
public:
    // The one way to open a picture: hides the app-wide dialogs, puts the picture in the session
    // (an unknown picture leaves the session's item empty) and loads the colouring scene.
    // The app manager does the work and registers it here, as utils sit below it; without one the
    // call is logged and does nothing.
    static void LoadColoringScene(int collectionId, const std::string& itemName);
    static inline std::function<void(int, const std::string&)> coloringSceneLoader;

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a basic colour name ("red",
    // "darkblue", "grey"...); anything else is opaque white.
    static engine::Color32 ParseHtmlToColor32(std::string_view htmlStr);

    // Equal red, green and blue; alpha is ignored.
    static bool EqualsWoAlpha(engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // |cross(b - a, c - a)| / 2, computed in double.
    static float CalculateTriangleArea(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
};

}  // namespace game::utils
