#pragma once
// PNG files through libpng. Decoding checks the header's size against a cap before allocating, so a
// hostile or broken file cannot ask for gigabytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, rows top to bottom
    std::string error;            // empty on success
    bool Ok() const { return error.empty(); }
};

class Png {
public:
    static constexpr uint64_t kDefaultMaxPixels = 8192ull * 8192ull;

    // channels is 3 (RGB) or 4 (RGBA), rows top to bottom without padding; fast favours speed over
    // size (textures written every few seconds). Empty on failure.
    static std::vector<uint8_t> Encode(int width, int height, int channels, std::span<const uint8_t> pixels,
                                       bool fast = false);
    static PngImage Decode(std::span<const uint8_t> bytes, uint64_t maxPixels = kDefaultMaxPixels);
    // Width and height from the header alone; false when it is not a PNG.
    static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height);
};

}  // namespace engine
