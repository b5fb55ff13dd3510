/*
 * Pins the arithmetic behind the scrollers with tables of inputs and results, without a scene or
 * frames. The content moves left as pages go up, so with a start of 0 and a size of 100 page 2
 * lies at -200. Two rounding rules are in play: a position on an exact half goes to the even page,
 * while the mask window rounds halves away from zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/common/SnapScroller/ScrollSnapMath.h"

using game::common::ScrollSnapMath;
using game::common::SnapRelease;
using game::common::SnapSwipeSettings;

// The page is (start - x) / size, rounded. Halves go to even: -150 gives 1.5 and page 2, -250
// gives 2.5 and also page 2. With start 20, x -130 is again 1.5. A size of zero or less gives page
// 0 instead of a division.
TEST(ScrollSnapMath, PageOfPositionRoundsHalvesToEven) {
    struct Case {
        float start, x, size;
        int page;
    } cases[] = {
        {0, 0, 100, 0},    {0, -49, 100, 0},   {0, -50, 100, 0},  {0, -51, 100, 1},
        {0, -150, 100, 2}, {0, -250, 100, 2},  {0, -350, 100, 4}, {0, 50, 100, 0},
        {0, 150, 100, -2}, {20, -130, 100, 2}, {0, -300, 0, 0},   {0, -300, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollSnapMath::PageOfPosition(c.start, c.x, c.size), c.page)
            << "start " << c.start << " x " << c.x << " size " << c.size;
}

// Page 2 from start 10 at size 100 lies at 10 - 200 = -190. Pages below zero are included, as
// endless paging uses them.
TEST(ScrollSnapMath, PositionOfPageIsTheInverseOfPageOfPosition) {
    for (int page = -3; page <= 7; ++page) {
        float x = ScrollSnapMath::PositionOfPage(page, 12, 360);
        EXPECT_EQ(ScrollSnapMath::PageOfPosition(12, x, 360), page);
    }
    EXPECT_FLOAT_EQ(ScrollSnapMath::PositionOfPage(2, 10, 100), -190);
}

// The width loses its fraction before it is multiplied, so 360.9 counts as 360. A step of 0 is
// taken as 3, which turns 200 into 600.
TEST(ScrollSnapMath, ChildSizeTakesTheWholeWidthTimesThePageStep) {
    EXPECT_FLOAT_EQ(ScrollSnapMath::ChildSize(360.9f, 1), 360);
    EXPECT_FLOAT_EQ(ScrollSnapMath::ChildSize(200, 0), 600);
    EXPECT_FLOAT_EQ(ScrollSnapMath::ChildSize(200, 0.5f), 100);
}

TEST(ScrollSnapMath, EndlessPagesWrapBothWays) {
    struct Case {
        // page stays within 0 to count - 1, and value equals page + signedWindow * count: -6 of 5
        // is 4 - 2 * 5. window is the same lap number without its sign. A count of 0 gives zeros
        // throughout.
        int value, count, page, window, signedWindow;
    } cases[] = {
        {0, 5, 0, 0, 0},   {4, 5, 4, 0, 0},   {5, 5, 0, 1, 1},   {11, 5, 1, 2, 2},
        {-1, 5, 4, 1, -1}, {-5, 5, 0, 1, -1}, {-6, 5, 4, 2, -2}, {3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto w = ScrollSnapMath::WrapEndless(c.value, c.count);
        EXPECT_EQ(w.page, c.page) << c.value;
        EXPECT_EQ(w.window, c.window) << c.value;
        EXPECT_EQ(w.signedWindow, c.signedWindow) << c.value;
    }
    // The wrapped page in its lap sits where the unwrapped index would.
    auto w = ScrollSnapMath::WrapEndless(-1, 5);
    // Page 4 by itself would lie at -400. Its lap of -1 shifts it by five pages, 500, to 100,
    // which is where page -1 would be.
    float x = ScrollSnapMath::PositionOfPage(w.page, 0, 100, ScrollSnapMath::EndlessOffset(w, 5, 100));
    EXPECT_FLOAT_EQ(x, 100);
}

// The value is page / (count - 1), so page 2 of 5 gives 2 / 4. One page or none would divide by
// zero or less and gives 0.
TEST(ScrollSnapMath, NormalizedPositionOfASinglePageIsZero) {
    EXPECT_FLOAT_EQ(ScrollSnapMath::NormalizedPosition(0, 1), 0);
    EXPECT_FLOAT_EQ(ScrollSnapMath::NormalizedPosition(0, 0), 0);
    EXPECT_FLOAT_EQ(ScrollSnapMath::NormalizedPosition(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(ScrollSnapMath::NormalizedPosition(4, 5), 1);
}

TEST(ScrollSnapMath, MaskWindowRoundsHalvesAwayFromZero) {
    struct Case {
        float mask, size, buffer;
        int half;
    } cases[] = {
        {50, 100, 1, 0},      // 0.5 -> 1, halved 0
        {100, 100, 1, 0},     // 1 -> 1, halved 0
        {150, 100, 1, 1},     // 1.5 -> 2
        {250, 100, 1, 1},     // 2.5 -> 3
        {320, 100, 1, 1},     // 3.2 -> 3
        {350, 100, 1, 2},     // 3.5 -> 4
        {550, 100, 1, 3},     // 5.5 -> 6
        {100, 100, 0.4f, 1},  // the buffer widens the step: 2.5 -> 3
        {100, 0, 1, 0},       // no page step, no window
        {100, 100, 0, 0},
    };
    // The mask width is divided by size times buffer, rounded and then halved as an integer: 350 /
    // 100 is 3.5, rounds to 4 and leaves 2 pages on either side.
    for (const auto& c : cases)
        EXPECT_EQ(ScrollSnapMath::HalfVisibleItems(c.mask, c.size, c.buffer), c.half)
            << c.mask << " / (" << c.size << " x " << c.buffer << ")";
}

TEST(ScrollSnapMath, SlowReleaseLiesBetweenTheDeadZoneAndTheThreshold) {
    struct Case {
        float v;
        bool slow;
    } cases[] = {{0, false},   {0.005f, false}, {-0.01f, false}, {0.5f, true}, {99, true},
                 {100, false}, {-99, true},     {-100, false},   {-500, false}};
    for (const auto& c : cases) EXPECT_EQ(ScrollSnapMath::IsSlowRelease(c.v, 100), c.slow) << c.v;
}

// The sign of dx picks the direction, and the distance decides whether the page turns. A hard
// swipe needs more than the threshold, so exactly 100 goes to the closest page. A fast swipe turns
// between the threshold and a third of the width, 400 / 3 or about 133: 110 turns, 140 goes to the
// closest page, 99 just settles.
TEST(ScrollSnapMath, ReleaseDecisions) {
    SnapSwipeSettings none;
    SnapSwipeSettings hard{true, false, 100};
    SnapSwipeSettings fast{false, true, 100};
    struct Case {
        const char* name;
        SnapSwipeSettings s;
        float distance, dx;
        SnapRelease action;
        bool stop;
    } cases[] = {
        {"plain drag settles by itself", none, 300, 300, SnapRelease::Settle, false},
        {"hard swipe forward", hard, 150, 150, SnapRelease::NextPage, true},
        {"hard swipe back", hard, 150, -150, SnapRelease::PreviousPage, true},
        {"hard swipe too short", hard, 100, 100, SnapRelease::ClosestPage, true},
        {"fast swipe forward", fast, 110, 110, SnapRelease::NextPage, true},
        {"fast swipe back", fast, 110, -110, SnapRelease::PreviousPage, true},
        {"fast swipe past a third", fast, 140, 140, SnapRelease::ClosestPage, true},
        {"fast swipe past a third back", fast, 140, -140, SnapRelease::ClosestPage, true},
        {"fast swipe below threshold", fast, 99, 99, SnapRelease::Settle, false},
        {"fast swipe a whole width", fast, 400, 40, SnapRelease::Settle, false},
    };
    for (const auto& c : cases) {
        auto d = ScrollSnapMath::DecideRelease(c.s, c.distance, c.dx, 400, 400);
        EXPECT_EQ(d.action, c.action) << c.name;
        EXPECT_EQ(d.stopVelocity, c.stop) << c.name;
    }
}
