/*
 * Lays a string out without wrapping and blends its first line into an image around a given point;
 * text after a newline is not drawn. Without a font, or with an empty image, it does nothing.
 */
#include "engine/ui/TextPainter.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void TextPainter::DrawCentered(Image& image, std::string_view utf8, Vec2 centre, int pixelSize, Color32 colour,
                               bool bold) {
    auto font = bold ? Font::Bold() : Font::Default();
    if (!font || image.empty()) return;
    TextLayout layout;
    layout.Build(*font, Utf8::Decode(utf8), pixelSize, 0, false, 1.0f);
    if (layout.lines.empty()) return;
    const auto& line = layout.lines.front();
    float left = centre.x - line.width * 0.5f;
    // With ascender 15, descender -5 and centre 50 the baseline is 55, so the line spans 40 to 60.
    float baseline = centre.y + (layout.ascender + layout.descender) * 0.5f;
    for (const auto& g : line.glyphs) {
        const Font::Glyph& glyph = font->GetGlyph(g.cp, pixelSize);
        int x0 = int(std::lround(left + g.x)) + glyph.left;
        int y0 = int(std::lround(baseline)) - glyph.top;
        for (int y = 0; y < glyph.height; ++y) {
            int py = y0 + y;
            // Pixels are tested one by one, so text may hang over an edge and is simply cut there.
            if (py < 0 || py >= image.height()) continue;
            for (int x = 0; x < glyph.width; ++x) {
                int px = x0 + x;
                if (px < 0 || px >= image.width()) continue;
                // Coverage is scaled by the colour's alpha: 128 * 128 / 255 gives 64.
                int a = glyph.coverage[size_t(y) * glyph.width + x] * colour.a / 255;
                if (a == 0) continue;
                Color32& d = image.At(px, py);
                // The weights a and 255 - a add up to 255, so each channel stays within a byte.
                // The image's own alpha is left as it was.
                d.r = uint8_t((colour.r * a + d.r * (255 - a)) / 255);
                d.g = uint8_t((colour.g * a + d.g * (255 - a)) / 255);
                d.b = uint8_t((colour.b * a + d.b * (255 - a)) / 255);
            }
        }
    }
}

}  // namespace engine::ui
