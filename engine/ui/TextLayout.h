#pragma once
// Lines of placed glyphs for a text at one pixel size: greedy word wrap at a width (words longer
// than a line break between letters), explicit newlines, and right-to-left lines laid out from the
// right in reverse order.
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

struct TextLayout {
    struct Glyph {
        char32_t cp;
        float x;  // pen position from the line's start
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };
    std::vector<Line> lines;
    float ascender = 0;
    float lineHeight = 0;  // with the line spacing applied
    float width = 0;       // widest line

    float Height() const {
        return lines.empty() ? 0 : lineHeight * float(lines.size() - 1) + ascender - descender;
    }
    float descender = 0;

    // maxWidth <= 0 means no wrapping.
    void Build(Font& font, const std::u32string& text, int pixelSize, float maxWidth, bool rightToLeft,
               float lineSpacing);
};

}  // namespace engine::ui
