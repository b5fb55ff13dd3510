/*
 * Builds the demo screen with its wrapping and its clamped pager, swipes both with a simulated
 * finger and checks that they rest on whole pages. Swipe feeds the input frame by frame, Settle
 * waits for the pager to come to rest, and page and position are read after that. The finished
 * screen is saved as a picture.
 */
#include <string>

#include "Shots.h"
#include "SnapFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/UiRenderer.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/scenes/ScrollSnapDemo.h"

using namespace snaptest;
using game::scenes::ScrollSnapDemo;

namespace {

class ScrollSnapDemoTest : public SnapFixture {
protected:
    // The pager's centre in screen pixels.
    static Vec2 CentreOf(const ScrollSnapDemo::Screen& s, const game::common::ScrollSnapBase* snap) {
        Vec2 ui = RectTransform::Of(snap->node())->UiRect().center();
        // UI y runs upwards and touch y downwards, so y is flipped: on a screen 800 high, UI 300
        // becomes 500.
        return {ui.x, float(Screen::Height()) - ui.y};
    }
    // Spreads dx over six frames, so 150 pixels move 25 a frame. The finger lifts where the last
    // step left it, in a frame of its own.
    void Swipe(Vec2 from, float dx) {
        Input::FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::FingerMove(0, {from.x + dx * float(i) / 6, from.y});
            Frames(1);
        }
        Input::FingerUp(0, {from.x + dx, from.y});
        Frames(1);
    }
};

}  // namespace

TEST_F(ScrollSnapDemoTest, BothScrollersSwipeAndSnapToWholePages) {
    ScrollSnapDemo::Screen s = ScrollSnapDemo::Build();
    ASSERT_NE(s.wrapping, nullptr);
    ASSERT_NE(s.clamped, nullptr);
    s.wrapping->SetTimeBetweenPagesSwiping(1000);  // out of the way of the swipes
    s.wrapping->StartAutoScrollingPages();
    Frames(2);
    EXPECT_EQ(s.wrapping->Screens(), 5);
    EXPECT_EQ(s.clamped->Screens(), 4);

    float step = s.wrapping->ChildSize();
    Vec2 wrap = CentreOf(s, s.wrapping), clamp = CentreOf(s, s.clamped);
    // Back from the first page: the wrapping pager stays (only Next wraps), the clamped one too.
    Swipe(wrap, 150);
    Swipe(clamp, 150);
    Settle(s.wrapping);
    Settle(s.clamped);
    EXPECT_EQ(s.wrapping->CurrentPage(), 0);
    EXPECT_EQ(s.clamped->CurrentPage(), 0);
    // Four swipes take the wrapping pager from page 0 to 4, the last of its five.
    for (int i = 0; i < 4; ++i) {
        Swipe(wrap, -150);
        Settle(s.wrapping);
    }
    EXPECT_EQ(s.wrapping->CurrentPage(), 4);
    EXPECT_NEAR(s.wrapping->ScreensContainer()->anchoredPosition().x, -4 * step, 0.01f);
    s.wrapping->NextScreen();
    Settle(s.wrapping);
    EXPECT_EQ(s.wrapping->CurrentPage(), 0);
    EXPECT_NEAR(s.wrapping->ScreensContainer()->anchoredPosition().x, 0, 0.01f);

    // Three swipes reach page 3, the last of four; the two extra ones must leave it there.
    for (int i = 0; i < 5; ++i) {
        Swipe(clamp, -150);
        Settle(s.clamped);
    }
    EXPECT_EQ(s.clamped->CurrentPage(), 3);
    float clampStep = s.clamped->ChildSize();
    EXPECT_NEAR(s.clamped->ScreensContainer()->anchoredPosition().x, -3 * clampStep, 0.01f);
    s.clamped->PreviousScreen();
    Settle(s.clamped);

    engine::Image screen(Screen::Width(), Screen::Height(), Color32(40, 44, 60, 255));
    UiRenderer::Composite(screen);
    EXPECT_TRUE(testsupport::SaveShot(screen, "scroll_snap_demo.png"));
}
