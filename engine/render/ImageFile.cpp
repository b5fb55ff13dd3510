/*
 * Reads the whole image into a temporary buffer, four bytes a pixel with alpha or three without,
 * for the PNG encoder.
 */
#include "engine/render/ImageFile.h"

#include "engine/render/Image.h"
#include "engine/render/Png.h"

namespace engine {

std::vector<uint8_t> ImageFile::EncodePng(const Image& image, bool withAlpha, bool fast) {
    std::vector<uint8_t> pixels;
    if (withAlpha)
        image.ReadRGBA8(pixels);
    else
        image.ReadRGB8(pixels);
    return Png::Encode(image.width(), image.height(), withAlpha ? 4 : 3, pixels, fast);
}

}  // namespace engine
