#pragma once
// Images as PNG bytes. Writing them to a file is the caller's business (render knows no files).
#include <cstdint>
#include <vector>

namespace engine {

class Image;

class ImageFile {
public:
    // The image as PNG (RGBA, or RGB when withAlpha is false); fast favours speed over size. Empty
    // when encoding fails.
    static std::vector<uint8_t> EncodePng(const Image& image, bool withAlpha = true, bool fast = false);
};

}  // namespace engine
