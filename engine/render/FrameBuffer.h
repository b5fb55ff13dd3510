#pragma once
// The composited frame: cameras and UI draw into it, the window shows it, screenshots save it.
#include "engine/render/Image.h"

namespace engine {

class FrameBuffer {
public:
    static Image& Screen() { return screen_; }
    // Matches the frame's size to the screen's.
    static void Prepare();

private:
    static inline Image screen_;
};

}  // namespace engine
