#pragma once
// An RGBA8 pixel buffer, rows stored top-down (row 0 is the top of the picture), straight alpha.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/render/Color32.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    // Keeps the buffer's capacity, so resizing back and forth does not reallocate.
    void Resize(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    void Fill(Color32 c);
    void FillRect(int x, int y, int w, int h, Color32 c);
    // Sets the pixels from p up to end.
    static void FillSpan(Color32* p, Color32* end, Color32 c);

    Color32* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Color32* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // A pixel outside the image is logged with the caller's place and reads as a scratch pixel.
    Color32& At(int x, int y) {
        VELMO_CHECK_MSG(Contains(x, y), "[Image]", Outside(x, y), return Scratch());
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    const Color32& At(int x, int y) const {
        VELMO_CHECK_MSG(Contains(x, y), "[Image]", Outside(x, y), return Scratch());
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    // Out-of-range reads give transparent black.
    Color32 Get(int x, int y) const;
    Color32* data() { return pixels_.data(); }
    const Color32* data() const { return pixels_.data(); }

    // Read-back, top-down rows, tightly packed. The rectangle is clipped to the image.
    void ReadRGBA8(std::vector<uint8_t>& out) const;
    void ReadRGB8(std::vector<uint8_t>& out) const;
    void ReadRGBA8(int x, int y, int w, int h, std::vector<uint8_t>& out) const;
    void ReadRGB8(int x, int y, int w, int h, std::vector<uint8_t>& out) const;
    // Replaces the content from packed RGBA8 bytes; false (and unchanged) when the size does not match.
    bool LoadRGBA8(int width, int height, const uint8_t* bytes, size_t size);
    // Copies src into this image at (x, y), clipped.
    void Blit(const Image& src, int x, int y);

private:
    std::string Outside(int x, int y) const;
    static Color32& Scratch();

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
