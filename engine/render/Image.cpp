/*
 * Holds a picture as one tightly packed pixel array and offers fills, clipped reads, loading and
 * copying on it. The rectangle reads and Blit first intersect their rectangle with the image, then
 * work row by row through Row, which itself checks no bounds. Width, height and array length have
 * to change together, since row addresses are computed from the width.
 */
#include "engine/render/Image.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace engine {

Image::Image(int width, int height, Color32 fill) {
    Resize(width, height, fill);
}

void Image::Resize(int width, int height, Color32 fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // A 0x5 request becomes 0x0, so an empty image has both sides zero.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

// Needs p at or before end within one buffer. With SSE2, 10 pixels take two stores of four and the
// plain loop writes the last two.
void Image::FillSpan(Color32* p, Color32* end, Color32 c) {
#if defined(__SSE2__)
    // Four pixels a store (the baseline build does not vectorise loops).
    const __m128i v = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
                                                      static_cast<uint32_t>(c.b) << 16 |
                                                      static_cast<uint32_t>(c.a) << 24));
    for (; end - p >= 4; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
    for (; p != end; ++p) *p = c;
}

void Image::Fill(Color32 c) {
    FillSpan(pixels_.data(), pixels_.data() + pixels_.size(), c);
}

void Image::FillRect(int x, int y, int w, int h, Color32 c) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int row = y0; row < y1; ++row) FillSpan(Row(row) + x0, Row(row) + x1, c);
}

std::string Image::Outside(int x, int y) const {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " + std::to_string(width_) + "x" +
           std::to_string(height_);
}

// Writes through a bad At() land here, so they corrupt nothing; reads see transparent black.
Color32& Image::Scratch() {
    static thread_local Color32 scratch;
    // Cleared on each call, so an earlier stray write is not read back; references from two bad
    // calls on one thread share this pixel.
    scratch = Color32(0, 0, 0, 0);
    return scratch;
}

Color32 Image::Get(int x, int y) const {
    if (!Contains(x, y)) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::ReadRGBA8(std::vector<uint8_t>& out) const {
    ReadRGBA8(0, 0, width_, height_, out);
}
void Image::ReadRGB8(std::vector<uint8_t>& out) const {
    ReadRGB8(0, 0, width_, height_, out);
}

void Image::ReadRGBA8(int x, int y, int w, int h, std::vector<uint8_t>& out) const {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    // A rectangle wholly outside gives a zero or negative span; clamping to 0 leaves out empty.
    // Reading 4 wide at x = -1 yields 3 columns, so callers must allow for a smaller result.
    int cw = std::max(0, x1 - x0), ch = std::max(0, y1 - y0);
    out.resize(static_cast<size_t>(cw) * ch * 4);
    static_assert(sizeof(Color32) == 4);
    for (int row = 0; row < ch; ++row)
        std::memcpy(out.data() + static_cast<size_t>(row) * cw * 4, Row(y0 + row) + x0,
                    static_cast<size_t>(cw) * 4);
}

void Image::ReadRGB8(int x, int y, int w, int h, std::vector<uint8_t>& out) const {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    int cw = std::max(0, x1 - x0), ch = std::max(0, y1 - y0);
    out.resize(static_cast<size_t>(cw) * ch * 3);
    uint8_t* dst = out.data();
    for (int row = 0; row < ch; ++row) {
        const Color32* src = Row(y0 + row) + x0;
        for (int i = 0; i < cw; ++i) {
            *dst++ = src[i].r;
            *dst++ = src[i].g;
            *dst++ = src[i].b;
        }
    }
}

bool Image::LoadRGBA8(int width, int height, const uint8_t* bytes, size_t size) {
    // Everything is checked before the first member changes, which is what leaves the image intact
    // on refusal.
    if (width <= 0 || height <= 0 || !bytes || size != static_cast<size_t>(width) * height * 4) return false;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * height);
    std::memcpy(pixels_.data(), bytes, size);
    return true;
}

void Image::Blit(const Image& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
    // A negative width would become a huge size_t in the memcpy below.
    if (x1 <= x0) return;
    // Subtracting x and y maps back into src: with x = -2, x0 is 0 and copying starts at source
    // column 2.
    for (int row = y0; row < y1; ++row)
        std::memcpy(Row(row) + x0, src.Row(row - y) + (x0 - x), static_cast<size_t>(x1 - x0) * 4);
}

}  // namespace engine
