#pragma once
// Helpers shared by several scenes.
#include <functional>
#include <string>
#include <string_view>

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
};

}  // namespace game::utils
