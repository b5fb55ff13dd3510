/*
 * Wraps libpng's simplified API for encoding, decoding and reading sizes in memory. Failures come
 * back as an empty vector, an error string or false. Both readers start with BeginRead and release
 * the image on every path, because libpng may hold state from the moment the header is read.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <new>

namespace engine {

namespace {
bool BeginRead(png_image& image, std::span<const uint8_t> bytes) {
    // Zeroing also empties the message and the internal pointer, so png_image_free and the message
    // checks work even when empty input never reaches libpng.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return !bytes.empty() && png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
}
}  // namespace

std::vector<uint8_t> Png::Encode(int width, int height, int channels, std::span<const uint8_t> pixels,
                                 bool fast) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        pixels.size() <
            static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels))
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (fast) image.flags |= PNG_IMAGE_FLAG_FAST;
    // One compression into a buffer of the largest size the image can take (libpng's own bound);
    // asking for the exact size first would compress everything twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    // A failed allocation gives null and so an empty result, not an exception.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
    // size goes in as the buffer's capacity and comes back as the bytes written; row stride 0
    // means tightly packed rows.
    if (!buffer || !png_image_write_to_memory(&image, buffer.get(), &size, 0, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(buffer.get(), buffer.get() + size);
    return out;
}

PngImage Png::Decode(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    PngImage result;
    png_image image;
    if (!BeginRead(image, bytes)) {
        result.error = image.message[0] ? image.message : "not a PNG file";
        png_image_free(&image);
        return result;
    }
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the cap.
    uint64_t pixels = static_cast<uint64_t>(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || pixels > maxPixels) {
        result.error = "image of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " is over the size limit";
        png_image_free(&image);
        return result;
    }
    // Has to be set before PNG_IMAGE_SIZE, which depends on it: a 3 x 2 image then needs 24 bytes,
    // whatever format the file uses.
    image.format = PNG_FORMAT_RGBA;
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        result.error = image.message[0] ? image.message : "broken PNG data";
        // Drops partly decoded rows; width and height are still 0 here.
        result.pixels.clear();
        png_image_free(&image);
        return result;
    }
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    png_image_free(&image);
    return result;
}

bool Png::ReadSize(std::span<const uint8_t> bytes, int& width, int& height) {
    png_image image;
    bool ok = BeginRead(image, bytes);
    // On failure the caller's width and height stay untouched.
    if (ok) {
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
    }
    png_image_free(&image);
    return ok;
}

}  // namespace engine
