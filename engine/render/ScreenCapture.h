#pragma once
// The last composited frame (world and UI) as the backend left it, read back as RGB24 with row 0
// at the bottom, the same way up as screen positions. Read it from an end-of-frame wait: earlier
// in the frame it still holds the previous frame.
#include <cstdint>
#include <vector>

namespace engine {

class Image;

struct ScreenCapture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, bottom row first

    bool empty() const { return rgb.empty(); }
    // The pixel at column x, row y (bottom-up), clamped to the capture; black when it is empty.
    void Pixel(int x, int y, uint8_t out[3]) const;

    // False (and an empty capture) before any frame was composed.
    static bool Read(ScreenCapture& out);
    // The backend's frame buffer registers itself here.
    static void SetSource(const Image* frame) { source_ = frame; }

private:
    static inline const Image* source_ = nullptr;
};

}  // namespace engine
