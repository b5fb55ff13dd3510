#pragma once
// A region of a texture shown by an Image, with optional nine-slice borders.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::ui {

struct UiSprite {
    std::shared_ptr<Texture> texture;
    Rect rect;    // texture pixels, top-left origin; empty means the whole texture
    Vec4 border;  // nine-slice insets in texture pixels: x left, y bottom, z right, w top
    float pixelsPerUnit = 1;

    static UiSprite FromTexture(std::shared_ptr<Texture> t) {
        UiSprite s;
        s.texture = std::move(t);
        return s;
    }
    bool valid() const { return texture != nullptr; }
    Rect PixelRect() const {
        if (!texture) return {};
        if (rect.width > 0 && rect.height > 0) return rect;
        return Rect(0, 0, float(texture->width()), float(texture->height()));
    }
    // UV of a point given as fractions (0..1, y up) of the sprite's region.
    Vec2 Uv(Vec2 f) const {
        if (!texture || texture->width() == 0 || texture->height() == 0) return f;
        Rect r = PixelRect();
        float w = float(texture->width()), h = float(texture->height());
        return {(r.x + f.x * r.width) / w, 1.0f - (r.y + (1.0f - f.y) * r.height) / h};
    }
};

}  // namespace engine::ui
