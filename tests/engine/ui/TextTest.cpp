#include <climits>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/Utf8.h"

using namespace uitest;

namespace {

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
        if (t) Node::Destroy(t->node()), Frame();
        t = Make(c.box, c.text, c.align);
        Ink k = Render();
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
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    std::string s = "яж";
    EXPECT_TRUE(Utf8::PopBack(s));
    EXPECT_EQ(s, "я");
}
