#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Slider.h"

using namespace uitest;

namespace {

// A 200-wide slider at x 100..300, y 100..120 (UI space), with a handle child.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* rt = Box("Slider", root->node(), {100, 100, 200, 20});
        slider = rt->node()->AddComponent<Slider>();
        handle = Box("Handle", rt->node(), {0, 0, 20, 20});
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { raised.push_back(v); });
        canvas->Refresh();
    }
    Slider* slider = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderTest, TheQuietSetterMovesTheHandleWithoutRaisingTheEvent) {
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    EXPECT_TRUE(raised.empty());
    slider->SetValue(2);  // clamped
    slider->SetValue(1);  // no change, no event
    EXPECT_EQ(raised, (std::vector<float>{1}));
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 1);
}

TEST_F(SliderTest, PressAndDragFollowTheFinger) {
    // Top-left origin for the fingers: y 290 is UI y 110.
    Input::FingerDown(0, {150, 290});
    Frame();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised.back(), 0.25f, 1e-4);
    Input::FingerMove(0, {400, 290});  // past the right end
    Frame();
    Input::FingerUp(0, {400, 290});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->interactable = false;
    Tap({100, 290});
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
