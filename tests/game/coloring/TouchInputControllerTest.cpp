// The gesture recogniser on the headless game: touch sequences through the engine's input, a
// bottom panel of real interface as "the UI", and the events each sequence raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/TouchInputController.h"
#include "game/core/GameSessionData.h"

namespace {

using namespace engine;
using game::coloring::TouchInputController;

// Runs the recogniser in the frame's update, as the camera does.
class RecogniserDriver : public Component {
public:
    TouchInputController* controller = nullptr;
    void Update() override { controller->Update(); }
};

struct Action {
    enum Kind { Down, Up, MoveTo, Wait } kind;
    int finger = 0;
    Vec2 to;
    int frames = 1;  // MoveTo: frames the move takes; Wait: frames held
};
Action Press(int f, Vec2 p) { return {Action::Down, f, p}; }
Action Lift(int f) { return {Action::Up, f}; }
Action Move(int f, Vec2 p, int frames) { return {Action::MoveTo, f, p, frames}; }
Action Hold(int frames) { return {Action::Wait, 0, {}, frames}; }

class TouchInputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 1000);
        // The bottom 200 pixels are interface (screen y 800 to 1000).
        auto* canvasRt = ui::RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
        canvasRt->node()->AddComponent<ui::Canvas>();
        auto* panel = ui::RectTransform::Create("Panel", canvasRt);
        panel->SetAnchors({0, 0}, {1, 0});
        panel->SetPivot({0.5f, 0});
        panel->SetSizeDelta({0, 200});
        panel->node()->AddComponent<ui::Image>();
        Node::Create("Driver")->AddComponent<RecogniserDriver>()->controller = &controller;
        controller.isCameraTool = [this] { return cameraTool; };
        controller.canMovingCameraOneFinger = [] { return true; };
        controller.isPipetteActive = [this] { return pipette; };
        Record();
    }
    void TearDown() override {
        game::core::GameSessionData::isTutorialActive = false;
        Screen::SetSize(720, 1280);
    }

    void Log(const std::string& e) { events.push_back(e); }
    void Record() {
        controller.OnFingerDown.Add([this](Vec2) { Log("down"); });
        controller.OnFingerUp.Add([this] { Log("up"); });
        controller.OnInputClick.Add([this](Vec2, bool dbl, bool longTap) {
            Log(std::string("click") + (dbl ? "(double)" : "") + (longTap ? "(long)" : ""));
        });
        // Progress is noted when it enters 0, the middle or 1.
        controller.OnLongTapProgress.Add([this](float p, Vec2) {
            std::string band = p <= 0 ? "p0" : p >= 1 ? "p1" : "p~";
            if (band != lastBand) Log(band);
            lastBand = band;
        });
        controller.OnLongTapStop.Add([this] {
            Log("stop");
            lastBand.clear();
        });
        controller.OnDragStart.Add([this](Vec2, bool longTap) { Log(longTap ? "drag(long)" : "drag"); });
        controller.OnDragStop.Add([this](Vec2, Vec2) { Log("dragEnd"); });
        controller.OnPinchStart.Add([this](Vec2, float) { Log("pinch"); });
        controller.OnPinchStop.Add([this] { Log("pinchEnd"); });
    }

    void Play(const std::vector<Action>& actions) {
        for (const Action& a : actions) {
            switch (a.kind) {
                case Action::Down:
                    Input::FingerDown(a.finger, a.to);
                    where[a.finger] = a.to;
                    game.RunFrames(1);
                    break;
                case Action::Up:
                    Input::FingerUp(a.finger, where[a.finger]);
                    game.RunFrames(1);
                    break;
                case Action::MoveTo: {
                    Vec2 from = where[a.finger];
                    for (int i = 1; i <= a.frames; ++i) {
                        Input::FingerMove(a.finger, Vec2::Lerp(from, a.to, float(i) / float(a.frames)));
                        game.RunFrames(1);
                    }
                    where[a.finger] = a.to;
                    break;
                }
                case Action::Wait: game.RunFrames(a.frames); break;
            }
        }
        game.RunFrames(3);  // the release shows a frame later
    }

    std::string Events() const {
        std::string s;
        for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }

    testsupport::HeadlessGame game;
    TouchInputController controller;
    bool cameraTool = true;
    bool pipette = false;
    std::vector<std::string> events;
    std::string lastBand;
    Vec2 where[2];
};

TEST_F(TouchInputControllerTest, TouchSequences) {
    const Vec2 a{500, 400}, b{600, 400};
    struct Row {
        const char* name;
        std::vector<Action> actions;
        const char* expected;
        bool cameraTool = true;
        bool pipette = false;
    };
    const Row rows[] = {
        {"tap", {Press(0, a), Lift(0)}, "down p0 click up stop"},
        {"two taps in time are a double click",
         {Press(0, a), Lift(0), Hold(6), Press(0, a), Lift(0)},
         "down p0 click up stop down p0 click(double) up stop"},
        // Held still past the click time: progress climbs, the long tap starts a drag, no click.
        {"long tap", {Press(0, a), Hold(40), Lift(0)}, "down p0 p~ p1 drag(long) dragEnd up stop"},
        // 6 % of the screen is past the 5 % threshold.
        {"drag", {Press(0, a), Move(0, a + Vec2{60, 0}, 6), Lift(0)}, "down p0 drag dragEnd up stop"},
        {"short move is still a tap", {Press(0, a), Move(0, a + Vec2{30, 0}, 3), Lift(0)}, "down p0 click up stop"},
        // Two fingers never click; the finger that lifts last ends the gesture as a short drag.
        {"pinch", {Press(0, a), Press(1, b), Move(1, b + Vec2{100, 0}, 5), Lift(0), Lift(1)},
         "down pinch pinchEnd drag dragEnd up stop"},
        // The drag goes on under the pinch and ends with the last finger.
        {"pinch that starts as a drag",
         {Press(0, a), Move(0, a + Vec2{80, 0}, 6), Press(1, b), Move(1, b + Vec2{100, 0}, 5), Lift(1), Lift(0)},
         "down p0 drag pinch pinchEnd drag dragEnd up stop"},
        {"second finger lifts first",
         {Press(0, a), Press(1, b), Move(1, b + Vec2{100, 0}, 5), Lift(1), Hold(2), Move(0, a + Vec2{0, 90}, 5),
          Lift(0)},
         "down pinch pinchEnd drag dragEnd up stop"},
        // A press on the panel belongs to the interface, wherever the finger goes.
        {"touch that starts over the UI", {Press(0, {500, 900}), Move(0, a, 10), Hold(40), Lift(0)}, "down up stop"},
        {"released over the UI", {Press(0, a), Move(0, {500, 420}, 2), Move(0, {500, 900}, 1), Lift(0)},
         "down p0 up stop"},
        // Without a camera tool one finger never moves the camera: the long press is a long click.
        {"brush tool", {Press(0, a), Hold(40), Move(0, a + Vec2{80, 0}, 5), Lift(0)}, "down click(long) up stop",
         false},
        // The pipette skips the press bookkeeping, so the press counts as old: it drags at once
        // as a long tap (the camera turns that drag into pipette picks), and never clicks.
        {"pipette", {Press(0, a), Lift(0)}, "p1 drag(long) dragEnd", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        events.clear();
        lastBand.clear();
        cameraTool = r.cameraTool;
        pipette = r.pipette;
        Play(r.actions);
        EXPECT_EQ(Events(), r.expected);
        game.RunFrames(40);  // no double click into the next row
    }
}

TEST_F(TouchInputControllerTest, TutorialLetsGesturesStartOverTheUi) {
    game::core::GameSessionData::isTutorialActive = true;
    Play({Press(0, {500, 900}), Press(1, {600, 900}), Move(1, {700, 900}, 4), Lift(0), Lift(1)});
    // The finger left over goes on as a drag, also allowed over the interface.
    EXPECT_EQ(Events(), "down pinch pinchEnd p0 drag dragEnd up stop");
    game::core::GameSessionData::isTutorialActive = false;
    events.clear();
    game.RunFrames(40);
    Play({Press(0, {500, 900}), Press(1, {600, 900}), Move(1, {700, 900}, 4), Lift(0), Lift(1)});
    EXPECT_EQ(Events(), "down pinchEnd up stop");
}

TEST_F(TouchInputControllerTest, LongTapProgressFollowsThePressAge) {
    std::vector<float> seen;
    controller.OnLongTapProgress.Add([&](float p, Vec2) { seen.push_back(p); });
    const std::vector<Vec2> one{{500, 400}};
    const double times[] = {0, 0.1, 0.25, 0.375, 0.5, 0.55};
    for (double t : times) controller.Step(one, 10 + t, 0.05);
    // The first frame is the press; no progress before the finger was down a frame.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_FLOAT_EQ(seen[1], 0);
    EXPECT_FLOAT_EQ(seen[2], 0.5f);
    EXPECT_FLOAT_EQ(seen[3], 1);
    EXPECT_FLOAT_EQ(seen[4], 1);  // held on: still 1, and the drag has started
    EXPECT_TRUE(controller.IsDragging());
}

TEST_F(TouchInputControllerTest, MomentumIsTheMeanOfTheLastFiveMoves) {
    Vec2 momentum{-1, -1};
    controller.OnDragStop.Add([&](Vec2, Vec2 m) { momentum = m; });
    std::vector<Vec2> at{{100, 400}};
    double t = 0;
    controller.Step(at, t, 0.02);
    // 80 px starts the drag, then moves of 1, 2, ... 8 px; the last five average 6.
    for (float step : {80.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f}) {
        at[0].x += step;
        controller.Step(at, t += 0.02, 0.02);
    }
    controller.Step({}, t += 0.02, 0.02);
    EXPECT_FLOAT_EQ(momentum.x, 6);
    EXPECT_FLOAT_EQ(momentum.y, 0);
}

}  // namespace
