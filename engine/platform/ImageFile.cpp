/*
 * Reads the pixels into a buffer, encodes them in memory and touches the file only once encoding
 * has succeeded.
 */
#include "engine/platform/ImageFile.h"

#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Image.h"

namespace engine {

bool ImageFile::SavePng(const Image& image, const std::string& path, bool withAlpha, bool fast, std::string* error) {
    std::vector<uint8_t> pixels;
    if (withAlpha)
        image.ReadRGBA8(pixels);
    else
        image.ReadRGB8(pixels);
    // The channel count must match the read above: 4 bytes a pixel after ReadRGBA8, 3 after
    // ReadRGB8.
    auto bytes = Png::Encode(image.width(), image.height(), withAlpha ? 4 : 3, pixels, fast);
    if (bytes.empty()) {
        if (error) *error = "PNG encoding failed";
        return false;
    }
    if (!Files::WriteBytes(path, bytes)) {
        if (error) *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
