/*
 * Checks the frame-by-frame timing of queued work: it is held at least until the next frame,
 * longer if a delay was given, and is dropped when its app ends. The tests compare
 * Time::FrameCount() inside the callbacks with the number of frames run.
 */
#include "engine/services/ServiceQueue.h"

#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Time.h"

using engine::ServiceQueue;
using engine::Time;

TEST(ServiceQueue, DeliversOnALaterFrameAfterTheDelay) {
    testsupport::HeadlessGame game;
    std::vector<std::pair<std::string, int64_t>> got;
    game.RunFrames(1);
    const int64_t posted = Time::FrameCount();
    ServiceQueue::Post([&] { got.push_back({"now", Time::FrameCount()}); });
    ServiceQueue::Post([&] { got.push_back({"half", Time::FrameCount()}); }, 0.5);
    EXPECT_TRUE(got.empty());
    game.RunFrames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, posted + 1);
    game.RunFrames(28);
    // The half-second item is still held 29 frames after posting and is out by 31, which leaves a
    // frame of slack for rounding.
    EXPECT_EQ(got.size(), 1u);
    game.RunFrames(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].first, "half");
}

TEST(ServiceQueue, WorkPostedWhileDeliveringWaitsForTheNextFrame) {
    testsupport::HeadlessGame game;
    int64_t inner = -1, outer = -1;
    ServiceQueue::Post([&] {
        outer = Time::FrameCount();
        ServiceQueue::Post([&] { inner = Time::FrameCount(); });
    });
    game.RunFrames(1);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, -1);
    game.RunFrames(1);
    EXPECT_EQ(inner, 2);
}

TEST(ServiceQueue, WorkLeftByAnEndedAppIsDropped) {
    bool ran = false;
    {
        testsupport::HeadlessGame game;
        ServiceQueue::Post([&] { ran = true; }, 10);
        game.RunFrames(1);
    }
    EXPECT_EQ(ServiceQueue::Pending(), 0u);
    testsupport::HeadlessGame next;
    // The dropped item's ten-second delay would have run out within these 700 frames.
    next.RunFrames(700);
    EXPECT_FALSE(ran);
}
