// The two layout adjusters' arithmetic, and the back button kept below a top inset.
#include "ColoringSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/BackButton.h"
#include "game/coloring/PaletteScrollOffset.h"
#include "game/coloring/ToolsRectOffset.h"

using namespace coloring_tests;
using engine::Rect;

namespace {

TEST(LayoutOffsetsTest, TopInsetAndPaletteOffsetFormulas) {
    struct Inset {
        float screenH;
        Rect safe;  // from the bottom
        float scale, want;
    };
    // The inset is what lies above the safe area, divided by the canvas scale: 1280 - (40 + 1180)
    // = 60, and (2560 - 2460) / 2 = 50. With a scale of 0 the pixels come back undivided, 80.
    for (const Inset& c : {Inset{1280, {0, 0, 720, 1280}, 1, 0}, Inset{1280, {0, 40, 720, 1180}, 1, 60},
                           Inset{2560, {0, 0, 1440, 2460}, 2, 50}, Inset{1280, {0, 0, 720, 1200}, 0, 80}})
        EXPECT_FLOAT_EQ(ToolsRectOffset::TopInset(c.screenH, c.safe, c.scale), c.want) << c.screenH << " " << c.scale;

    struct Offset {
        float offset;
        bool tablet;
        float safeY, scale;
        Vec2 want;
    };
    const Vec2 remembered{5, -20};
    // Only y moves. A tablet gets 30 more than a phone, -20 + 100 + 30 = 110, and safeY adds to
    // the offset: -20 + (100 + 40) / 2 = 50.
    for (const Offset& c : {Offset{0, false, 0, 1, {5, -20}}, Offset{100, false, 0, 1, {5, 80}},
                            Offset{100, true, 0, 1, {5, 110}}, Offset{100, false, 40, 2, {5, 50}}})
        EXPECT_EQ(PaletteScrollOffset::OffsetMaxFor(remembered, c.offset, c.tablet, c.safeY, c.scale), c.want)
            << c.offset << " " << c.tablet << " " << c.safeY << " " << c.scale;
}

class BackButtonLayoutTest : public ColoringSceneTest {};

TEST_F(BackButtonLayoutTest, TheBackButtonMovesBelowATopInset) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto* rt = scene().backButton->node()->GetComponent<engine::ui::RectTransform>();
    const float plain = rt->anchoredPosition().y;
    // The first scene is left before the safe area changes, so that reopening lays it out with the
    // inset.
    game_->app().scenes().LoadScene("Menu");
    Run(0.1);
    // 60 pixels of notch at the top of a 720 x 1280 screen (canvas scale 1).
    engine::Screen::SetSafeArea({0, 60, 720, 1220});
    ASSERT_TRUE(Reopen());
    // Looked up again, as the earlier rt went with its scene.
    rt = scene().backButton->node()->GetComponent<engine::ui::RectTransform>();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, plain - 60);
    // The safe area is static and would shift the layout in later tests.
    engine::Screen::ClearSafeArea();
}

}  // namespace
