#pragma once
// A demo of the two snap scrollers under their own canvas: a wrapping pager of numbered pages with
// pagination dots that also pages by itself, and a clamped pager with previous and next buttons.
// Sizes, colours and the paging interval come from the "ScrollSnapDemoConfig" section.
#include "engine/core/Node.h"

namespace engine {
class SceneManager;
}
namespace engine::ui {
class Canvas;
}

namespace game::common {
class HorizontalScrollSnap;
class ClampedHorizontalScrollSnap;
}  // namespace game::common

namespace game::scenes {

inline constexpr const char* kScrollSnapDemoSceneName = "ScrollSnapDemo";

class ScrollSnapDemo {
public:
    struct Screen {
        engine::ui::Canvas* canvas = nullptr;
        game::common::HorizontalScrollSnap* wrapping = nullptr;
        game::common::ClampedHorizontalScrollSnap* clamped = nullptr;
    };
    static Screen Build(engine::Node* parent = nullptr);
    // A scene of its own named kScrollSnapDemoSceneName: the demo over a plain background.
    static void RegisterScene(engine::SceneManager& scenes);
};

}  // namespace game::scenes
