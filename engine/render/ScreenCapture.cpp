/*
 * Copies the registered source image into tightly packed RGB bytes, bottom row first, and answers
 * pixel lookups on that copy.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {

bool ScreenCapture::Read(ScreenCapture& out) {
    // Emptied before the check, so a failed read leaves no earlier picture behind.
    out.width = out.height = 0;
    out.rgb.clear();
    if (!source_ || source_->empty()) return false;
    const Image& f = *source_;
    out.width = f.width();
    out.height = f.height();
    out.rgb.resize(size_t(out.width) * out.height * 3);
    // The frame is stored top-down; this is the one place its rows turn round.
    for (int y = 0; y < out.height; ++y) {
        // With a height of 4, output row 0 comes from source row 3 and output row 3 from source
        // row 0.
        const Color32* src = f.Row(out.height - 1 - y);
        uint8_t* dst = out.rgb.data() + size_t(y) * out.width * 3;
        for (int x = 0; x < out.width; ++x, dst += 3) {
            dst[0] = src[x].r;
            dst[1] = src[x].g;
            dst[2] = src[x].b;
        }
    }
    return true;
}

void ScreenCapture::Pixel(int x, int y, uint8_t px[3]) const {
    if (empty()) {
        px[0] = px[1] = px[2] = 0;
        return;
    }
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // With a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    std::memcpy(px, rgb.data() + (size_t(y) * width + x) * 3, 3);
}

}  // namespace engine
