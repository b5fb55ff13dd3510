// The colouring camera on the headless game: touches through the engine's input, the viewport
// above a bottom panel, the limits at every zoom, the wheel's pinch, focus and the long-tap ring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/coloring/CustomFocusTool.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/PanelUiBounds.h"
#include "game/coloring/ProgressRingShader.h"
#include "game/coloring/TouchCameraConfig.h"

namespace {

using namespace engine;
using namespace game::coloring;

constexpr float kPanel = 420;  // canvas units, a 1080-wide canvas

class CustomTouchCameraTest : public ::testing::Test {
protected:
    void TearDown() override {
        Input::Reset();
        Screen::SetSize(720, 1280);
    }

    // A camera over a width x height picture on a w x h screen, the panel scaled with the width.
    void Build(int w, int h, float width = 10, float height = 14) {
        Screen::SetSize(w, h);
        bounds.bottomPanelHeight = kPanel;
        bounds.canvasScaleFactor = [] { return float(Screen::Width()) / 1080.0f; };
        Node* n = Node::Create("Main Camera");
        cam = n->AddComponent<Camera>();
        tc = n->AddComponent<CustomTouchCamera>();
        tc->ApplyConfig(TouchCameraConfig::Load());
        tc->touchInput().canMovingCameraOneFinger = [this] { return oneFinger; };
        tc->Init(&bounds, width, height);
        game.RunFrames(1);
    }

    // The bounds at the camera's current size, with a hair of float slack.
    void ExpectInside(const char* where) {
        Vec2 lo, hi;
        tc->CamPosLimits(tc->orthographicSize(), lo, hi);
        Vec3 p = tc->position();
        EXPECT_GE(p.x, lo.x - 1e-4f) << where;
        EXPECT_LE(p.x, hi.x + 1e-4f) << where;
        EXPECT_GE(p.y, lo.y - 1e-4f) << where;
        EXPECT_LE(p.y, hi.y + 1e-4f) << where;
    }

    void Pinch(Vec2 centre, float fromGap, float toGap, int frames) {
        Input::FingerDown(0, centre - Vec2{fromGap / 2, 0});
        Input::FingerDown(1, centre + Vec2{fromGap / 2, 0});
        game.RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            float g = fromGap + (toGap - fromGap) * float(i) / float(frames);
            Input::FingerMove(0, centre - Vec2{g / 2, 0});
            Input::FingerMove(1, centre + Vec2{g / 2, 0});
            game.RunFrames(1);
        }
        Input::FingerUp(0, centre - Vec2{toGap / 2, 0});
        Input::FingerUp(1, centre + Vec2{toGap / 2, 0});
        game.RunFrames(2);
    }

    testsupport::HeadlessGame game;
    PanelUiBounds bounds;
    Camera* cam = nullptr;
    CustomTouchCamera* tc = nullptr;
    bool oneFinger = true;
};

TEST_F(CustomTouchCameraTest, StartsZoomedOutAboveThePanel) {
    Build(1080, 1920);
    // The viewport is the 1500 pixels above the 420-pixel panel: aspect 1080/1500.
    EXPECT_FLOAT_EQ(cam->rect().y, 420.0f / 1920);
    EXPECT_NEAR(cam->aspect(), 0.72f, 1e-5);
    // Phone: 0.5 x max(10 / 0.72, 14) = 7.
    EXPECT_NEAR(tc->camZoomMax, 7.0f, 1e-4);
    EXPECT_NEAR(tc->camZoomMin, 0.7f, 1e-5);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), tc->camZoomMax);
    EXPECT_EQ(tc->position(), Vec3(0, 0, -30));  // no top inset
    EXPECT_FLOAT_EQ(tc->botEdgeAreaColoring, 420 + 0.02f * 1920);

    // A top inset of 90 pixels lifts the start by 7 x 90 / 1500.
    Screen::SetSafeArea({0, 90, 1080, 1830});
    tc->Init(&bounds, 10, 14);
    EXPECT_NEAR(tc->position().y, 7 * 90.0f / 1500, 1e-5);
    EXPECT_FLOAT_EQ(tc->topEdgeAreaColoring, 1920 - 90 - 0.02f * 1920);
    Screen::ClearSafeArea();
}

TEST_F(CustomTouchCameraTest, TapIsAWorldPointThroughTheViewportAtTwoScreenSizes) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1080, 1920}, Size{1536, 2048}}) {
        SCOPED_TRACE(s.w);
        Build(s.w, s.h);
        std::vector<Vec2> taps;
        tc->onTap.Add([&](Vec2 world, float offset) {
            taps.push_back(world);
            EXPECT_FLOAT_EQ(offset, 0.11f);
        });
        // Zoom in and move off the centre first, so size and position both count.
        Pinch({540, 700}, 200, 500, 6);
        game.RunFrames(30);
        const Vec2 screen{float(s.w) * 0.3f, float(s.h) * 0.25f};
        Input::FingerDown(0, screen);
        game.RunFrames(1);
        Input::FingerUp(0, screen);
        game.RunFrames(3);
        ASSERT_EQ(taps.size(), 1u);
        // Pixels above the panel, measured from the bottom.
        const float panelPx = kPanel * float(s.w) / 1080, viewH = float(s.h) - panelPx;
        const float o = cam->orthographicSize(), a = float(s.w) / viewH;
        const Vec3 c = tc->position();
        const float sy = float(s.h) - screen.y;
        EXPECT_NEAR(taps[0].x, c.x + (screen.x / float(s.w) - 0.5f) * 2 * o * a, 1e-3);
        EXPECT_NEAR(taps[0].y, c.y + ((sy - panelPx) / viewH - 0.5f) * 2 * o, 1e-3);
        Node::Destroy(tc->node());
        game.RunFrames(1);
    }
}

TEST_F(CustomTouchCameraTest, StaysInsideItsLimitsAtEveryZoomAndAfterAResize) {
    Build(1080, 1920);
    const Vec2 corners[] = {{1070, 10}, {10, 1400}, {1070, 1400}, {10, 10}};
    // From fully out, pinching in step by step, and flinging toward each corner at each zoom.
    for (int step = 0; step < 6; ++step) {
        Pinch({540, 800}, 200, 200 * 1.6f, 4);
        ExpectInside("after a pinch");
        for (Vec2 corner : corners) {
            Vec2 from{540, 800};
            Input::FingerDown(0, from);
            game.RunFrames(1);
            for (int i = 1; i <= 6; ++i) {
                Input::FingerMove(0, Vec2::Lerp(from, from + (from - corner) * 2.0f, float(i) / 6));
                game.RunFrames(1);
                ExpectInside("while dragging");
            }
            Input::FingerUp(0, from + (from - corner) * 2.0f);
            for (int i = 0; i < 40; ++i) {
                game.RunFrames(1);
                ExpectInside("while gliding");
            }
        }
    }
    EXPECT_LT(tc->GetScaleFactor(), 0.2f);
    // Over-zooming out with a pinch and letting go: inside while over, then back in range.
    Pinch({540, 800}, 600, 20, 6);
    ExpectInside("over-zoomed");
    game.RunFrames(60);
    EXPECT_NEAR(cam->orthographicSize(), tc->camZoomMax, 1e-3);
    ExpectInside("sprung back");

    // A landscape window: the limits follow and the zoom factor is kept.
    Pinch({540, 800}, 200, 600, 4);
    const float factor = tc->GetScaleFactor();
    tc->SetPosition({100, 100, -30});
    Screen::SetSize(1920, 1080);
    ExpectInside("after the resize");
    EXPECT_NEAR(tc->GetScaleFactor(), factor, 1e-5);
    EXPECT_NEAR(cam->aspect(), 1920.0f / (1080 - kPanel * 1920 / 1080), 1e-4);
}

TEST_F(CustomTouchCameraTest, PinchOfFingersThatMeetChangesNothing) {
    Build(1080, 1920);
    const float size = cam->orthographicSize();
    const Vec3 pos = tc->position();
    // Both fingers on one pixel, then apart: the pinch has no start distance to scale by.
    Input::FingerDown(0, {500, 700});
    Input::FingerDown(1, {500, 700});
    game.RunFrames(1);
    Input::FingerMove(1, {800, 700});
    game.RunFrames(1);
    // And fingers that come together from apart have no current distance.
    Input::FingerMove(1, {500, 700});
    game.RunFrames(1);
    Input::FingerUp(0, {500, 700});
    Input::FingerUp(1, {500, 700});
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), size);
    EXPECT_EQ(tc->position(), pos);
}

TEST_F(CustomTouchCameraTest, WheelPinchMatchesATwoFingerPinchOfTheSameFactor) {
    Build(1080, 1920);
    const Vec2 at{400, 600};
    const int notches = 4;
    for (int i = 0; i < notches; ++i) {
        Input::MouseMove(at);
        Input::MouseWheel(1);
        game.RunFrames(1);
    }
    game.RunFrames(30);  // the wheel's fingers lift
    ASSERT_EQ(Input::TouchCount(), 0);
    const float wheelSize = cam->orthographicSize();
    const Vec3 wheelPos = tc->position();
    EXPECT_LT(wheelSize, tc->camZoomMax * 0.8f);

    tc->RefreshCamera();
    const MouseTouchSettings& s = Input::mouseTouchSettings();
    Pinch(at, s.wheelGap, s.wheelGap * std::pow(s.wheelStep, float(notches)), 4);
    game.RunFrames(30);
    EXPECT_NEAR(cam->orthographicSize(), wheelSize, 1e-4);
    EXPECT_NEAR(tc->position().x, wheelPos.x, 1e-4);
    EXPECT_NEAR(tc->position().y, wheelPos.y, 1e-4);
}

TEST_F(CustomTouchCameraTest, ZoomOutReturnsToTheStartAndHidesTheZoomButton) {
    Build(1080, 1920);
    std::vector<bool> button;
    tc->updateZoomButton.Add([&](bool shown) { button.push_back(shown); });
    Pinch({540, 700}, 200, 800, 6);
    ASSERT_EQ(button, std::vector<bool>{true});
    const float seconds = std::max((tc->camZoomMax - cam->orthographicSize()) / 7, 0.5f);
    tc->DoZoomOut();
    game.RunFrames(int(seconds * 60) - 3);
    EXPECT_TRUE(tc->IsAnimating());
    game.RunFrames(6);
    EXPECT_FALSE(tc->IsAnimating());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), tc->camZoomMax);
    EXPECT_EQ(tc->position(), tc->StartPosition());
    EXPECT_EQ(button, (std::vector<bool>{true, false}));
}

TEST_F(CustomTouchCameraTest, LongTapShowsTheRingAndFocusesOnThePoint) {
    Build(1080, 1920);
    auto* ring = LongTapManager::Create(nullptr, cam, TouchCameraConfig::Load());
    auto* focus = tc->node()->AddComponent<CustomFocusTool>();
    focus->touchCamera = tc;
    ring->Connect(tc, focus);
    game.RunFrames(1);

    std::vector<std::string> order;
    tc->onLongTapStart.Add([&](Vec2, float) {
        if (order.empty() || order.back() != "start") order.push_back("start");
    });
    tc->onLongTap.Add([&](Vec2) { order.push_back("longTap"); });
    tc->onTap.Add([&](Vec2, float) { order.push_back("tap"); });
    float maxRing = 0;
    ring->onLongTapStarted.Add([&] { maxRing = ring->progressMaterial->GetFloat(ProgressRingShader::SliderValue); });

    const Vec2 screen{700, 600};
    const Vec2 world = tc->ScreenToWorld(screen);
    Input::FingerDown(0, screen);
    game.RunFrames(40);
    Input::FingerUp(0, screen);
    game.RunFrames(60);

    EXPECT_EQ(order, (std::vector<std::string>{"start", "longTap"}));
    EXPECT_FLOAT_EQ(maxRing, 1);
    EXPECT_FLOAT_EQ(ring->progressMaterial->GetFloat(ProgressRingShader::SliderValue), 0);
    // The ring sat at the point, in front of the picture.
    EXPECT_NEAR(ring->longTapTransform->position().x, world.x, 1e-4);
    EXPECT_FLOAT_EQ(ring->longTapTransform->position().z, LongTapManager::RingZ);
    // Focus: the camera's focus size (a phone), the point centred as the picture would be.
    const float size = focus->FocusSize();
    EXPECT_FLOAT_EQ(size, tc->camZoomMin);
    EXPECT_NEAR(cam->orthographicSize(), size, 1e-4);
    EXPECT_NEAR(tc->position().x, world.x, 1e-3);
    EXPECT_NEAR(tc->position().y, world.y - tc->GetOffsetByOrthoSize(size), 1e-3);
}

}  // namespace

namespace {

TEST_F(CustomTouchCameraTest, TabletFocusIsTwiceThePhoneZoomAndTheRingReportsChangesOnly) {
    Build(1536, 2048);  // a wide tablet
    auto* ring = LongTapManager::Create(nullptr, cam, TouchCameraConfig::Load());
    auto* focus = tc->node()->AddComponent<CustomFocusTool>();
    focus->touchCamera = tc;
    game.RunFrames(1);
    focus->FocusOnPosition({1, 1, 0});
    game.RunFrames(60);
    EXPECT_NEAR(cam->orthographicSize(), 2 * focus->FocusSize(), 1e-4);

    int started = 0, finished = 0;
    ring->onLongTapStarted.Add([&] { ++started; });
    ring->onLongTapFinished.Add([&] { ++finished; });
    for (float p : {0.0f, 0.5f, 0.5f, 1.0f, 1.0f, 0.0f, 0.0f}) ring->SetProgress(p);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

TEST_F(CustomTouchCameraTest, PipetteDragPicksAndScrollsAtTheScreenEdgeUpToTheLimit) {
    Build(1080, 1920);
    Pinch({540, 800}, 200, 800, 6);
    game.RunFrames(30);
    tc->pipetteManager = [] { return true; };
    int picks = 0;
    tc->onLongTap.Add([&](Vec2) { ++picks; });
    const float x0 = tc->position().x, y0 = tc->position().y;
    Input::FingerDown(0, {20, 800});  // inside the left 8 %, level with the middle
    game.RunFrames(10);
    const float x10 = tc->position().x;
    EXPECT_LT(x10, x0 - 0.2f * 10 * 0.5f) << "about 0.2 a frame, less the follow's lag";
    EXPECT_NEAR(tc->position().y, y0, 1e-4);
    game.RunFrames(200);
    EXPECT_NEAR(tc->position().x, tc->CamPosMin.x, 1e-4);
    EXPECT_GE(picks, 200);
    Input::FingerUp(0, {20, 800});
    game.RunFrames(2);
}

}  // namespace
