/*
 * Cuts the text into paragraphs at newlines, wraps each one greedily into logical lines, then
 * gives every glyph of a line its pen position. Wrapping works in reading order; trimming,
 * right-to-left reversal and kerning come afterwards, so line widths are taken from that last
 * pass. Build clears the earlier result first, which lets one layout be rebuilt repeatedly.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
}  // namespace

void TextLayout::Build(Font& font, const std::u32string& text, int px, float maxWidth, bool rtl,
                       float spacing) {
    lines.clear();
    width = 0;
    Font::Metrics m = font.GetMetrics(px);
    ascender = m.ascender;
    descender = m.descender;
    // Spacing of zero or less counts as 1, so lines cannot collapse onto each other.
    lineHeight = m.lineHeight * (spacing > 0 ? spacing : 1);

    auto advance = [&](char32_t c) { return font.GetGlyph(c, px).advance; };
    std::vector<std::u32string> logical;
    // Paragraphs first, then wrapping within each.
    std::u32string para;
    auto flushParagraph = [&](const std::u32string& p) {
        if (maxWidth <= 0) {
            logical.push_back(p);
            return;
        }
        std::u32string line;
        float lineW = 0;
        size_t i = 0;
        while (i < p.size()) {
            // Next word with its leading spaces.
            size_t j = i;
            while (j < p.size() && IsSpace(p[j])) ++j;
            size_t k = j;
            while (k < p.size() && !IsSpace(p[k])) ++k;
            std::u32string spaces = p.substr(i, j - i), word = p.substr(j, k - j);
            float sw = 0, ww = 0;
            for (char32_t c : spaces) sw += advance(c);
            for (char32_t c : word) ww += advance(c);
            // With a limit of 100, a line of 70, a space of 5 and a word of 30 make 105, so the
            // line is closed and the word starts the next one without its space.
            if (!line.empty() && lineW + sw + ww > maxWidth) {
                logical.push_back(line);
                line.clear();
                lineW = 0;
                spaces.clear();
                sw = 0;
            }
            if (line.empty() && ww > maxWidth) {
                // A word wider than the line breaks between letters.
                line += spaces;
                lineW += sw;
                for (char32_t c : word) {
                    float a = advance(c);
                    // The check for an empty line lets a letter wider than the limit stand alone
                    // instead of pushing a blank line before it.
                    if (!line.empty() && lineW + a > maxWidth) {
                        logical.push_back(line);
                        line.clear();
                        lineW = 0;
                    }
                    line += c;
                    lineW += a;
                }
            } else {
                line += spaces;
                line += word;
                lineW += sw + ww;
            }
            i = k;
        }
        // An empty paragraph still adds a line, so blank lines keep their height.
        logical.push_back(line);
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushParagraph(para);
            para.clear();
        } else if (c != U'\r') {
            para += c;
        }
    }
    // The last paragraph has no newline to end it. Empty text therefore yields one empty line.
    flushParagraph(para);

    for (auto& l : logical) {
        // Trailing spaces do not count towards alignment.
        while (!l.empty() && IsSpace(l.back())) l.pop_back();
        // Reversal must follow the trimming, since it would move the trailing spaces to the front.
        // Pen positions then still run from left to right.
        if (rtl) std::reverse(l.begin(), l.end());
        Line line;
        float x = 0;
        char32_t prev = 0;
        for (char32_t c : l) {
            if (prev) x += font.Kerning(prev, c, px);
            line.glyphs.push_back({c, x});
            x += advance(c);
            prev = c;
        }
        line.width = x;
        width = std::max(width, x);
        lines.push_back(std::move(line));
    }
}

}  // namespace engine::ui
