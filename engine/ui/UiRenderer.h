#pragma once
// Composites every active root canvas over the screen image, lowest sorting order first, after
// the cameras have drawn. Runs the canvas pass (scaling, layout) first.
#include "engine/render/Image.h"

namespace engine::ui {

class UiRenderer {
public:
    // Called in the App's render slot after the cameras.
    static void Composite(engine::Image& screen);
    // Graphics drawn by the last Composite (tests, benchmarks).
    static int lastDrawCount() { return lastDrawCount_; }

private:
    static inline int lastDrawCount_ = 0;
};

}  // namespace engine::ui
