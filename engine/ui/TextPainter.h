#pragma once
// Draws a line of text straight into an image, for overlays drawn outside the UI tree (the
// desktop ad panel). Opaque images only: glyph coverage blends the colour over what is there.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"

namespace engine {
class Image;
}

namespace engine::ui {

class TextPainter {
public:
    // centre is in image pixels (top-left origin); the text is centred on it both ways.
    static void DrawCentered(Image& image, std::string_view utf8, Vec2 centre, int pixelSize, Color32 colour,
                             bool bold = false);
};

}  // namespace engine::ui
