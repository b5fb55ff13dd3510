#pragma once
// A rectangle of a texture drawn as a quad: rect in texture pixels (origin bottom-left, the whole
// texture when empty), pivot normalised over the rect, size in world units = rect / pixelsPerUnit.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    Rect PixelRect() const {
        if (rect.width > 0 && rect.height > 0) return rect;
        return texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
    }
    Vec2 WorldSize() const {
        Rect r = PixelRect();
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return {r.width / ppu, r.height / ppu};
    }
};

}  // namespace engine
