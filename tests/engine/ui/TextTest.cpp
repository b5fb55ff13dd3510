/*
 * Renders text into a 400 x 400 image and judges it by the pixels that changed, so wrapping,
 * alignment, truncation and outlines are checked as drawn rather than as computed. Make builds a
 * Text in a UI-space box, Render composites the UI over white, and FindInk reduces the image to a
 * bounding box and a pixel count. UTF-8 decoding and bitmap font loading are tested directly,
 * without the UI fixture. Image rows run top-down while UI y runs upwards, so boxes are flipped
 * before they are compared.
 */
#include <climits>

#include "UiTestSupport.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/Utf8.h"

using namespace uitest;

namespace {

// The bounds are inclusive and start inverted, so the first pixel found sets all four. With a
// count of 0 they mean nothing, so check the count first.
struct Ink {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN, count = 0;
};

// Pixels that differ from the background, in screen coordinates.
Ink FindInk(const engine::Image& img, Color32 bg) {
    Ink k;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!(img.At(x, y) == bg)) {
                k.x0 = std::min(k.x0, x);
                k.y0 = std::min(k.y0, y);
                k.x1 = std::max(k.x1, x);
                k.y1 = std::max(k.y1, y);
                ++k.count;
            }
    return k;
}

class TextTest : public UiFixture {
protected:
    Text* Make(Rect r, const std::string& s, TextAnchor a, int size = 20) {
        auto* rt = Box("Text", root->node(), r, false);
        auto* t = rt->node()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        t->SetColor(Color::Black());
        t->alignment = a;
        return t;
    }
    // The background must differ from the text colour, as ink is whatever is not exactly white;
    // Make colours the text black.
    Ink Render() {
        engine::Image img(400, 400, Color32(255, 255, 255, 255));
        UiRenderer::Composite(img);
        return FindInk(img, Color32(255, 255, 255, 255));
    }
};

}  // namespace

TEST_F(TextTest, GlyphPixelsStayInsideTheRectangle) {
    struct Case {
        const char* what;
        std::string text;
        TextAnchor align;
        Rect box;  // UI space
    };
    const Case cases[] = {
        {"upper left", "Hello, world", TextAnchor::UpperLeft, {50, 250, 200, 60}},
        {"centred", "Centre", TextAnchor::MiddleCenter, {100, 100, 200, 100}},
        {"lower right", "Right", TextAnchor::LowerRight, {20, 20, 300, 80}},
        {"wrapped over lines",
         "A sentence long enough to wrap over several lines",
         TextAnchor::UpperLeft,
         {60, 60, 150, 200}},
        {"cyrillic", "Привет мир", TextAnchor::MiddleLeft, {40, 160, 250, 50}},
        {"truncated to the lines that fit",
         "one two three four five six seven",
         TextAnchor::UpperLeft,
         {40, 300, 90, 50}},
    };
    Text* t = nullptr;
    for (const auto& c : cases) {
        // The previous text has to be gone before the next render, or its pixels would count as
        // ink of this case.
        if (t) Node::Destroy(t->node()), Frame();
        t = Make(c.box, c.text, c.align);
        Ink k = Render();
        // Stops on a blank render, whose inverted bounds would pass the checks below. For the
        // first case, the box's y 250..310 becomes rows 90..150.
        ASSERT_GT(k.count, 20) << c.what;
        // Screen rows run top-down: the box spans 400 - yMax .. 400 - yMin.
        EXPECT_GE(k.x0, int(c.box.xMin())) << c.what;
        EXPECT_LE(k.x1, int(c.box.xMax())) << c.what;
        EXPECT_GE(k.y0, int(400 - c.box.yMax())) << c.what;
        EXPECT_LE(k.y1, int(400 - c.box.yMin())) << c.what;
    }
}

TEST_F(TextTest, AlignmentMovesTheInkAndWrappingAddsLines) {
    Text* t = Make({0, 200, 400, 100}, "Ab", TextAnchor::UpperLeft);
    Ink left = Render();
    t->alignment = TextAnchor::UpperRight;
    Ink right = Render();
    EXPECT_LT(left.x1, 100);
    EXPECT_GT(right.x0, 300);
    // Right-to-left text starts from the right edge.
    t->alignment = TextAnchor::UpperLeft;
    t->SetRightToLeft(true);
    Ink rtl = Render();
    EXPECT_GT(rtl.x0, 300);

    t->SetRightToLeft(false);
    // At 60 wide the words must wrap. With wrapping off they run on in one line past the box, and
    // the preferred width exceeds it too.
    t->rectTransform()->SetSizeDelta({60, 100});
    t->SetText("wrap these words");
    Ink wrapped = Render();
    t->wrap = false;
    Ink single = Render();
    EXPECT_GT(wrapped.y1 - wrapped.y0, 2 * (single.y1 - single.y0));
    EXPECT_GT(t->PreferredWidth(), 100.0f);
}

TEST(Utf8Test, DecodeEncodeAndBrokenBytes) {
    EXPECT_EQ(Utf8::Decode("aЖ€😀"), (std::u32string{U'a', U'Ж', U'€', U'😀'}));
    EXPECT_EQ(Utf8::Encode(U"aЖ€😀"), "aЖ€😀");
    EXPECT_EQ(Utf8::Decode("a\xC3"), (std::u32string{U'a', 0xFFFD}));       // cut short
    // Each byte of the bad sequence gives its own replacement character, so two come out, not one.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    std::string s = "яж";
    // PopBack removes a whole character: both bytes of the last letter go, leaving valid UTF-8.
    EXPECT_TRUE(Utf8::PopBack(s));
    EXPECT_EQ(s, "я");
}

// A bitmap font's glyphs come one bit a pixel; they must read as whole coverage, not as bytes.
TEST(FontTest, OneBitGlyphsOfABitmapFontReadAsCoverage) {
    testing_support::TempFolder dir;
    const std::string previous = engine::Resources::AssetsDir();
    // One 8 x 8 glyph for code 65, one hex byte a row: FF sets all eight pixels of the top row,
    // and 81 is 10000001 in binary, only the two ends of the bottom row.
    ASSERT_TRUE(engine::Files::WriteText(
        dir / "mono.bdf",
        "STARTFONT 2.1\nFONT -test-mono-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
        "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 5\nPIXEL_SIZE 8\n"
        "FONT_ASCENT 8\nFONT_DESCENT 0\nCHARSET_REGISTRY \"ISO10646\"\n"
        "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\n"
        "SWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\nFF\n00\n00\n00\n00\n00\n00\n81\n"
        "ENDCHAR\nENDFONT\n"));
    engine::Resources::SetAssetsDir(dir.Path());
    auto font = Font::Load("mono.bdf");
    // The assets folder is global, so it is restored right after loading and before the assertion,
    // which would leave the test early on failure.
    engine::Resources::SetAssetsDir(previous);
    ASSERT_TRUE(font);
    const Font::Glyph& g = font->GetGlyph(U'A', 8);
    ASSERT_EQ(g.width, 8);
    ASSERT_EQ(g.height, 8);
    // One coverage byte a pixel, 8 * 8 = 64, indexed by row * 8 + x; the bottom row starts at 7 *
    // 8 = 56.
    ASSERT_EQ(g.coverage.size(), 64u);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(g.coverage[size_t(x)], 255) << x;                              // top row all set
        EXPECT_EQ(g.coverage[size_t(8 + x)], 0) << x;                            // second row empty
        EXPECT_EQ(g.coverage[size_t(56 + x)], x == 0 || x == 7 ? 255 : 0) << x;  // bottom row: both ends
    }
}

TEST_F(TextTest, AnOutlineRingsTheGlyphsAndFadesWithTheText) {
    Text* t = Make({100, 150, 200, 100}, "HI", TextAnchor::MiddleCenter, 40);
    t->SetColor(Color(1, 1, 1, 1));
    // Fill, outline and background are three distinct colours, so each can be counted by itself.
    const Color32 red(255, 0, 0, 255), white(255, 255, 255, 255), bg(0, 0, 255, 255);
    auto render = [&] {
        engine::Image img(400, 400, bg);
        UiRenderer::Composite(img);
        return img;
    };
    // Counts exact matches only; blended edge pixels fall in neither colour, which is why the
    // checks ask for more than 50 and not for a fixed number.
    auto count = [](const engine::Image& img, Color32 c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.At(x, y) == c;
        return n;
    };
    engine::Image plain = render();
    ASSERT_GT(count(plain, white), 50);
    EXPECT_EQ(count(plain, red), 0);
    t->outlineWidth = 2;
    t->outlineColor = Color(1, 0, 0, 1);
    engine::Image ringed = render();
    // The fill is drawn over the outline: as many white pixels, and red around them.
    EXPECT_EQ(count(ringed, white), count(plain, white));
    EXPECT_GT(count(ringed, red), 50);
    // The ring must reach beyond the plain glyphs on both sides, not just fill gaps between them.
    Ink k = FindInk(ringed, bg), inner = FindInk(plain, bg);
    EXPECT_LT(k.x0, inner.x0);
    EXPECT_GT(k.x1, inner.x1);
    // A transparent text leaves no outline behind.
    t->SetAlpha(0);
    EXPECT_EQ(FindInk(render(), bg).count, 0);
}
