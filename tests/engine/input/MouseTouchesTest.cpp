// The mouse as touches: the wheel's pinch about the pointer, the second finger of the right and
// middle buttons, held buttons, and the one top-left / bottom-left conversion.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

class MouseTouchesTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Input::SetMouseTouchSettings({1.25f, 100, 0.25f, 80});
    }
    float FingerGap() const {
        if (Input::TouchCount() != 2) return -1;
        return Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    }
    Vec2 FingerCentre() const { return (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f; }
};

TEST_F(MouseTouchesTest, WheelPinchesAboutThePointerAndLiftsWhenIdle) {
    Input::MouseMove({150, 220});
    Input::MouseWheel(1);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).synthetic && Input::GetTouch(1).synthetic);
    EXPECT_FLOAT_EQ(FingerGap(), 100);  // the pinch starts at its own gap...
    Frame();
    EXPECT_NEAR(FingerGap(), 125, 1e-3);  // ...and the notch spreads it from the next frame
    Input::MouseWheel(-1);
    Input::MouseWheel(-1);
    Frame();
    EXPECT_NEAR(FingerGap(), 100 / 1.25f, 1e-3);
    EXPECT_NEAR(FingerCentre().x, 150, 1e-3);
    EXPECT_NEAR(FingerCentre().y, 220, 1e-3);
    // Still for just under the idle time: the fingers stay; a little later they have lifted.
    Frame(13);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NE(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame(5);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(MouseTouchesTest, WheelOverAButtonScrollsButNeverPressesIt) {
    auto* rt = Box("Button", root->node(), {100, 100, 200, 200});
    int clicks = 0;
    rt->node()->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
    Input::MouseMove({200, 200});
    Input::MouseWheel(2);
    Frame();
    EXPECT_EQ(Input::ScrollDelta(), 2);
    EXPECT_EQ(ui::EventSystem::Pointer(MouseTouches::kWheelFinger0), nullptr);
    Frame(30);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MouseTouchesTest, ButtonsMakeTheirFingersAndStayQueryable) {
    struct Case {
        MouseButton button;
        bool ctrl;
        int fingers;
        float gapAfterMove;  // moving the pointer 10 px to the left
    };
    const Case cases[] = {
        {MouseButton::Left, false, 1, -1},
        {MouseButton::Left, true, 2, 100},     // mirrored about a point 40 px right of the press
        {MouseButton::Right, false, 2, 100},
        {MouseButton::Middle, false, 2, 80},   // both fingers move together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button) * 2 + int(c.ctrl));
        Input::MouseDown(c.button, {200, 200}, c.ctrl);
        Frame();
        EXPECT_TRUE(Input::GetMouseButton(c.button));
        ASSERT_EQ(Input::TouchCount(), c.fingers);
        if (c.fingers == 2) {
            EXPECT_FLOAT_EQ(FingerGap(), 80);
        }
        Input::MouseMove({190, 200});
        Frame();
        if (c.fingers == 2) {
            EXPECT_NEAR(FingerGap(), c.gapAfterMove, 1e-3);
        }
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(190, 200));
        Input::MouseUp(c.button, {190, 200});
        Frame(2);
        EXPECT_FALSE(Input::GetMouseButton(c.button));
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(MouseTouchesTest, PressDuringAWheelPinchEndsThePinchFirst) {
    Input::MouseMove({100, 100});
    Input::MouseWheel(1);
    Frame(2);
    Input::MouseDown(MouseButton::Left, {100, 100});
    Frame();
    // The wheel's fingers lift in this frame; the press shows once they have gone.
    for (const Touch& t : Input::Touches())
        if (t.synthetic) {
            EXPECT_EQ(t.phase, TouchPhase::Ended);
        }
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Turning the wheel while a button holds the fingers only scrolls.
    Input::MouseWheel(1);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::MouseUp(MouseButton::Left, {100, 100});
    Frame(2);
}

TEST_F(MouseTouchesTest, BottomLeftConversionRoundTrips) {
    Screen::SetSize(300, 500);
    EXPECT_EQ(Input::ToBottomLeft(Vec2{10, 0}), Vec2(10, 500));
    EXPECT_EQ(Input::FromBottomLeft(Input::ToBottomLeft(Vec2{12, 345})), Vec2(12, 345));
    // A rectangle 40 px below the top edge, 100 px tall, ends 360 px above the bottom.
    EXPECT_EQ(Input::ToBottomLeft(Rect{0, 40, 300, 100}), Rect(0, 360, 300, 100));
}

}  // namespace
