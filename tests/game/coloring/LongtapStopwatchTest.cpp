// A long tap's duration on the fake clock, and when it counts as long.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/coloring/ColoringUtils.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/LongtapStopwatch.h"
#include "game/coloring/TouchCameraConfig.h"

using namespace game::coloring;

namespace {

TEST(LongtapStopwatchTest, TheSecondsOfAHoldDecideWhetherItWasLong) {
    struct Case {
        double seconds;
        bool counted;
    };
    // Whole minutes do not count towards a long hold, only the seconds beyond them: 61.5 leaves
    // 1.5 and is not long, 63.5 leaves 3.5 and is.
    for (const Case c : {Case{2.5, false}, Case{3.2, true}, Case{61.5, false}, Case{63.5, true}}) {
        testsupport::HeadlessGame game;
        // The flag is static and outlives each case's game; left true by the 3.2 case, it would
        // fail the check before the next hold.
        ColoringUtils::longTapLoggedToday = false;
        auto* cam = engine::Node::Create("Camera")->AddComponent<engine::Camera>();
        auto* manager = LongTapManager::Create(nullptr, cam, TouchCameraConfig{});
        auto* watch = manager->node()->AddComponent<LongtapStopwatch>();
        watch->longTapManager = manager;
        game.RunFrames(1);
        manager->onLongTapFinished.Invoke();  // an end without a start is ignored
        EXPECT_FALSE(ColoringUtils::longTapLoggedToday);
        manager->onLongTapStarted.Invoke();
        // The fake clock runs 60 frames a second, so 2.5 seconds are 150 frames.
        game.RunFrames(static_cast<int>(c.seconds * 60));
        manager->onLongTapFinished.Invoke();
        // The tolerance is just over one frame, 1/60 s or about 0.017.
        EXPECT_NEAR(watch->timeElapsed(), c.seconds, 0.02) << c.seconds;
        EXPECT_EQ(ColoringUtils::longTapLoggedToday, c.counted) << c.seconds;
    }
    ColoringUtils::longTapLoggedToday = false;
}

}  // namespace
