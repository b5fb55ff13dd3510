#pragma once
// The composited frame: cameras and UI draw into it, the window shows it, screenshots save it.
#include <string>

#include "engine/render/Image.h"

namespace engine {

class FrameBuffer {
public:
    static Image& Screen() { return screen_; }
    // Matches the frame's size to the screen's.
    static void Prepare();
    // Writes the last composited frame as an RGB PNG.
    static bool SavePng(const std::string& path, std::string& error);

private:
    static inline Image screen_;
};

}  // namespace engine
