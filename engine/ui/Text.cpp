/*
 * Resolves plain text or a localisation term to the shown string, decodes it, lays it out and
 * blends its glyphs into the draw target. Text changes pass through Refresh, which raises version_
 * when the result differs, and LayoutFor compares that version with its other inputs to decide
 * whether the cached layout still holds. Draw lays out in screen pixels while the preferred sizes
 * use the unscaled font size, yet both share the one cache.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/platform/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

Text::Text() : font_(Font::Default()) {}

// The language handler is left out because it captures the source's this; a copy registers its own
// in OnEnable. The layout cache is not copied either: layoutVersion_ starts at 0 and version_ at
// 1, so the first LayoutFor builds it.
Text::Text(const Text& o)
    : Graphic(o),
      alignment(o.alignment),
      wrap(o.wrap),
      truncateVertically(o.truncateVertically),
      lineSpacing(o.lineSpacing),
      outlineWidth(o.outlineWidth),
      outlineColor(o.outlineColor),
      raw_(o.raw_),
      term_(o.term_),
      args_(o.args_),
      shown_(o.shown_),
      decoded_(o.decoded_),
      font_(o.font_),
      fontSize_(o.fontSize_),
      rightToLeft_(o.rightToLeft_) {}

Text::~Text() {
    // The handler captures this, so it must not outlive the object.
    if (languageHandler_) Localization::onLanguageChanged.Remove(languageHandler_);
}

void Text::OnEnable() {
    if (!languageHandler_) languageHandler_ = Localization::onLanguageChanged.Add([this] { Refresh(); });
    // The language may have changed while no handler was registered, so the text is resolved
    // again.
    Refresh();
}

void Text::OnDisable() {
    if (languageHandler_) Localization::onLanguageChanged.Remove(languageHandler_);
    languageHandler_ = 0;
}

// Only the term is dropped. Arguments set earlier stay and are also applied to the new text.
void Text::SetText(std::string s) {
    term_.clear();
    raw_ = std::move(s);
    Refresh();
}

void Text::SetTerm(std::string term, std::vector<std::string> args) {
    term_ = std::move(term);
    args_ = std::move(args);
    Refresh();
}

void Text::SetFormatArgs(std::vector<std::string> args) {
    args_ = std::move(args);
    Refresh();
}

void Text::Refresh() {
    std::string pattern = term_.empty() ? raw_ : Localization::Get(term_);
    std::string s = args_.empty() ? pattern : Localization::Format(pattern, args_);
    // Returning here leaves version_ alone, which keeps the cached layout valid.
    if (s == shown_ && !decoded_.empty() == !s.empty()) return;
    shown_ = std::move(s);
    decoded_ = Utf8::Decode(shown_);
    ++version_;
}

bool Text::rightToLeft() const {
    return rightToLeft_ || (!term_.empty() && Localization::IsRightToLeft());
}

// The returned reference is to the single cached layout, so a later call with other inputs
// overwrites what an earlier caller still holds. Any new input that affects the layout has to be
// added both to this comparison and to the stored copies below.
const TextLayout& Text::LayoutFor(int px, float maxWidth) {
    bool rtl = rightToLeft();
    if (px != layoutPx_ || maxWidth != layoutWidth_ || rtl != layoutRtl_ || lineSpacing != layoutSpacing_ ||
        font_.get() != layoutFont_ || version_ != layoutVersion_) {
        if (font_)
            layout_.Build(*font_, decoded_, px, maxWidth, rtl, lineSpacing);
        else
            layout_ = TextLayout{};
        layoutPx_ = px;
        layoutWidth_ = maxWidth;
        layoutRtl_ = rtl;
        layoutSpacing_ = lineSpacing;
        layoutFont_ = font_.get();
        layoutVersion_ = version_;
    }
    return layout_;
}

float Text::PreferredWidth() {
    return LayoutFor(fontSize_, 0).width;
}

float Text::PreferredHeight() {
    auto* rt = rectTransform();
    // Zero asks for no wrapping, and also stands in when the rectangle has no width yet.
    float w = wrap && rt ? rt->rect().width : 0;
    return LayoutFor(fontSize_, w > 0 ? w : 0).Height();
}

void Text::Draw(UiDrawContext& ctx) {
    auto* rt = rectTransform();
    if (!rt || !font_ || decoded_.empty()) return;
    Color c = DrawColor();
    c.a *= ctx.alpha;
    if (c.a <= 0) return;
    Rect r = rt->rect();
    // Texts are drawn upright: the rectangle's screen bounds.
    Vec2 p0 = ctx.localToScreen.Apply({r.xMin(), r.yMax()}),
         p1 = ctx.localToScreen.Apply({r.xMax(), r.yMin()});
    // The transform may flip an axis, so the corners are sorted before they become a box.
    Rect box =
        Rect::MinMax(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y));
    int px = Font::ClampSize(int(std::lround(fontSize_ * ctx.pixelScale)));
    // The half pixel of slack keeps rounding from wrapping a line that just fits.
    const TextLayout& lay = LayoutFor(px, wrap ? box.width + 0.5f : 0);
    size_t count = lay.lines.size();
    if (truncateVertically) {
        // Whole lines only; the first line is always kept.
        while (count > 1 &&
               lay.lineHeight * float(count - 1) + lay.ascender - lay.descender > box.height + 0.5f)
            --count;
    }
    // The last line adds only its own extent, not a full line step. Three lines with step 20,
    // ascender 15 and descender -5 take 40 + 15 + 5 = 60.
    float textH = count ? lay.lineHeight * float(count - 1) + lay.ascender - lay.descender : 0;
    // Relies on the enum listing the anchors row by row, three to a row: MiddleRight is 5, which
    // gives column 2 and row 1.
    int col = int(alignment) % 3, row = int(alignment) / 3;
    float top = box.y + (row == 0 ? 0 : row == 1 ? (box.height - textH) * 0.5f : box.height - textH);

    // Clip and target are intersected once here, so the pixel loops need no bounds test of their
    // own.
    const int cx0 = std::max(ctx.clip.x0, 0), cy0 = std::max(ctx.clip.y0, 0);
    const int cx1 = std::min(ctx.clip.x1, ctx.target.width()),
              cy1 = std::min(ctx.clip.y1, ctx.target.height());
    bool rtl = rightToLeft();
    // Every glyph at an offset in one colour; the outline is the glyphs stamped around the text.
    auto stamp = [&](int ox, int oy, Color colour) {
        for (size_t li = 0; li < count; ++li) {
            const auto& line = lay.lines[li];
            int effCol = col;
            float left = box.x + (effCol == 0   ? 0
                                  : effCol == 1 ? (box.width - line.width) * 0.5f
                                                : box.width - line.width);
            if (rtl && col == 0)
                left = box.x + box.width - line.width;  // start-aligned reads from the right
            else if (rtl && col == 2)
                left = box.x;
            int baseline = int(std::lround(top + lay.ascender + lay.lineHeight * float(li))) + oy;
            for (const auto& g : line.glyphs) {
                const Font::Glyph& gl = font_->GetGlyph(g.cp, px);
                if (gl.width == 0 || gl.height == 0) continue;
                int gx = int(std::lround(left + g.x)) + gl.left + ox, gy = baseline - gl.top;
                int x0 = std::max(gx, cx0), y0 = std::max(gy, cy0);
                int x1 = std::min(gx + gl.width, cx1), y1 = std::min(gy + gl.height, cy1);
                for (int y = y0; y < y1; ++y) {
                    // Source rows and columns count from the unclipped glyph origin, so a glyph
                    // cut at the top or left still reads the matching coverage.
                    const uint8_t* src = gl.coverage.data() + size_t(y - gy) * gl.width;
                    Color32* dst = ctx.target.Row(y);
                    for (int x = x0; x < x1; ++x) {
                        uint8_t cov = src[x - gx];
                        if (!cov) continue;
                        Rasterizer::Blend(dst[x], Color(colour.r, colour.g, colour.b, colour.a * (cov / 255.0f)));
                    }
                }
            }
        }
    };
    // A positive width never rounds away: width 1 at scale 0.3 would give 0 and is raised to 1
    // pixel. Zero or less means no outline.
    const int ow = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * ctx.pixelScale))) : 0;
    if (ow > 0) {
        // The outline fades with the text.
        Color oc = outlineColor;
        oc.a *= c.a;
        // Stepping by ow visits only -ow, 0 and ow on each axis, which makes eight stamps around
        // the skipped centre.
        if (oc.a > 0)
            for (int dy = -ow; dy <= ow; dy += ow)
                for (int dx = -ow; dx <= ow; dx += ow)
                    if (dx || dy) stamp(dx, dy, oc);
    }
    // The fill goes last so that it covers the outline stamps lying beneath the letters.
    stamp(0, 0, c);
}

}  // namespace engine::ui
