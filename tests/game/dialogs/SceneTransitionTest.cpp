/*
 * Checks the overlay that covers the screen between scenes. Showing it blocks touches, fades it in
 * and then runs the given action; hiding takes one second and ends by unblocking touches and
 * calling back. A show that includes an ad also pauses the music, lights an indicator and waits
 * longer before the action. CommonUiManager passes calls on to the overlay, and without one it
 * runs the action directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/CommonUiManager.h"
#include "game/common/SceneTransitionManager.h"

using game::common::CommonUiManager;
using game::common::SceneTransitionManager;

namespace {

class TransitionTest : public FrameFixture {
protected:
    TransitionTest() {
        {
            engine::ConstructionScope scope;
            auto* n = engine::Node::Create("Transition");
            group = n->AddComponent<engine::ui::CanvasGroup>();
            overlay = n->AddComponent<SceneTransitionManager>();
            indicator = engine::Node::Create("LoadAd", n);
            overlay->loadAd = indicator;
            overlay->pauseMusic = [this] { events.push_back("pause music"); };
        }
        Frames(1);  // Start hides it
    }
    // Frame on which the event first appeared, counting from now.
    int FramesUntil(const std::string& e, int max) {
        // Looks before it steps, so 0 means the event came within the call itself and n means
        // during the nth frame. The result is -1 if max frames were not enough.
        for (int i = 0; i <= max; ++i) {
            if (std::find(events.begin(), events.end(), e) != events.end()) return i;
            Frames(1);
        }
        return -1;
    }

    engine::ui::CanvasGroup* group = nullptr;
    SceneTransitionManager* overlay = nullptr;
    engine::Node* indicator = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TransitionTest, StartsHiddenAndLetsTouchesThrough) {
    EXPECT_FALSE(overlay->isActive);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(TransitionTest, ActionTimingTable) {
    struct Case {
        bool withAd;
        int frames;  // 1/64 s each
    };
    // At 1/64 s a frame, 32 frames are 0.5 s and 128 are 2 s, the longer wait being the one with
    // the ad.
    for (Case c : {Case{false, 32}, Case{true, 128}}) {
        SCOPED_TRACE(c.withAd ? "with ad" : "without ad");
        // The previous row leaves the overlay shown, and a show while shown runs its action in the
        // same call, which would give 0 frames.
        overlay->HideImageImmediate();
        events.clear();
        overlay->ShowImageAndDoAction(c.withAd, [this] { events.push_back("action"); });
        EXPECT_TRUE(overlay->isActive);
        EXPECT_TRUE(group->blocksRaycasts);
        EXPECT_EQ(indicator->activeSelf(), c.withAd);
        EXPECT_EQ(std::count(events.begin(), events.end(), "pause music"), c.withAd ? 1 : 0);
        EXPECT_EQ(FramesUntil("action", 200), c.frames);
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_FALSE(indicator->activeSelf());
    }
}

TEST_F(TransitionTest, ShowWhileShownAndHideWhileHiddenAnswerInTheSameCall) {
    bool hidden = false;
    overlay->HideImage([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    overlay->ShowImageImmediate();
    bool ran = false;
    overlay->ShowImageAndDoAction(true, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(events.empty()) << "no music pause for a show while shown";
}

TEST_F(TransitionTest, HideKeepsTouchesBlockedForItsSecond) {
    overlay->ShowImageImmediate();
    overlay->HideImage([this] { events.push_back("hidden"); });
    // isActive falls as soon as the hide begins, although the overlay still blocks touches. Use
    // blocksRaycasts to tell whether input gets through: it clears on frame 64, not 63.
    EXPECT_FALSE(overlay->isActive);
    Frames(63);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(events, std::vector<std::string>{"hidden"});
}

TEST_F(TransitionTest, HideDuringTheFadeInDropsTheAction) {
    bool ran = false;
    overlay->ShowImageAndDoAction(false, [&] { ran = true; });
    Frames(10);
    // Ten of the 32 frames have passed, so the action is still pending and the hide has to drop it
    // for good.
    overlay->HideImage({});
    Seconds(3);
    EXPECT_FALSE(ran);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(TransitionTest, AThrowingActionAfterTheAdLeadInIsContained) {
    overlay->ShowImageAndDoAction(true, [] { throw std::runtime_error("boom"); });
    Seconds(2.1);
    EXPECT_TRUE(Logged("[Scene Transition] Delayed action failed: boom"));
    // The exception must not leave the overlay stuck on screen: a later hide still has to finish
    // and call back.
    bool hidden = false;
    overlay->HideImage([&] { hidden = true; });
    Seconds(1.1);
    EXPECT_TRUE(hidden);
}

TEST_F(TransitionTest, CommonUiManagerWithoutOverlayRunsTheActionAtOnce) {
    auto* ui = engine::Node::Create("Ui")->AddComponent<CommonUiManager>();
    bool ran = false, hidden = false;
    ui->AnimateTransitionAndDoAction(true, [&] { ran = true; });
    // With no overlay there is nothing to hide, and the callback is dropped rather than run.
    // Callers cannot rely on it in that case.
    ui->HideTransitionImage([&] { hidden = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(ui->isSceneTransitionActive());
    ui->sceneTransition = overlay;
    ui->AnimateTransitionAndDoAction(false, {});
    EXPECT_TRUE(ui->isSceneTransitionActive());
}

TEST_F(TransitionTest, FirstSceneActionsRunOnce) {
    auto* ui = engine::Node::Create("Ui")->AddComponent<CommonUiManager>();
    ui->sceneTransition = overlay;
    overlay->ShowImageImmediate();
    int runs = 0;
    ui->SetShowFirstSceneAction([&] { ++runs; });
    ui->ShowFirstScene();
    EXPECT_FALSE(overlay->isActive);
    // The first call used up the action, so this one finds none. No frame runs in between: the
    // action is called directly.
    ui->ShowFirstScene();
    EXPECT_EQ(runs, 1);
}
