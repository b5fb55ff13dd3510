/*
 * Swaps whole Images in and out around a remembered size; Create does nothing at zero width or
 * height.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

void RenderTexture::Create() {
    if (isCreated() || width_ == 0 || height_ == 0) return;
    SetImage(Image(width_, height_));
}

void RenderTexture::Release() {
    SetImage(Image());
}

void RenderTexture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Uncreated textures only note the size; created ones lose their old pixels.
    if (isCreated()) SetImage(Image(width_, height_));
}

Image& RenderTexture::Target() {
    Create();
    return EditImage();
}

}  // namespace engine
