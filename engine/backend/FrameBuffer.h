#pragma once
// The composited frame: cameras and UI draw into it, the window shows it, screenshots save it.
// Compose is the one place a frame is put together, so a headless frame and a window frame of
// the same moment are the same picture.
#include <string>

#include "engine/render/Image.h"

namespace engine {

class FrameBuffer {
public:
    static Image& Screen() { return screen_; }
    // Matches the frame's size to the screen's.
    static void Prepare();
    // Draws this frame: cameras, then the UI, then what device services lay over the app (the
    // desktop's test ad and banner).
    static void Compose();
    // Writes the last composited frame as an RGB PNG.
    static bool SavePng(const std::string& path, std::string& error);

private:
    static inline Image screen_;
};

}  // namespace engine
