#pragma once
// Images as PNG files.
#include <string>

namespace engine {

class Image;

class ImageFile {
public:
    // Writes the image as PNG (RGBA, or RGB when withAlpha is false) atomically; false with a
    // message when encoding or writing fails.
    static bool SavePng(const Image& image, const std::string& path, bool withAlpha = true, bool fast = false,
                        std::string* error = nullptr);
};

}  // namespace engine
