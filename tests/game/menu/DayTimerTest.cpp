// The menu's day countdown on the headless game's fake clock, in a zone whose clocks change: it
// counts the real time left until local midnight, reads 00:00:00 at midnight and turns the day once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "ScopedTimeZone.h"
#include "engine/core/Node.h"
#include "game/menu/TimerManager.h"

namespace {

using game::menu::TimerManager;

class DayTimerTest : public ::testing::Test {
protected:
    DayTimerTest() : tz("Europe/Berlin") { game.clock().UseSystemZone(true); }

    TimerManager* Start(int64_t unixSeconds) {
        game.clock().SetNow(unixSeconds);
        auto* t = engine::Node::Create("Timer")->AddComponent<TimerManager>();
        t->onDayChange = [this] { ++dayChanges; };
        return t;
    }
    // Runs frames until the shown text changes; false after limit seconds.
    std::vector<std::string> Texts(TimerManager* t, double seconds) {
        std::vector<std::string> seen{t->shownText()};
        for (double s = 0; s < seconds; s += testsupport::HeadlessGame::kFrame) {
            game.RunFrames(1);
            if (t->shownText() != seen.back()) seen.push_back(t->shownText());
        }
        return seen;
    }

    testsupport::ScopedTimeZone tz;
    testsupport::HeadlessGame game;
    int dayChanges = 0;
};

}  // namespace

TEST_F(DayTimerTest, ShowsTheRealTimeLeftOnOrdinaryAndClockChangeDays) {
    struct Case {
        int64_t now;
        const char* shown;
        const char* what;
    };
    const Case cases[] = {
        {1768498200, "05:30:00", "2026-01-15 18:30 CET"},
        // Spring day (23 hours): the hour from 02:00 to 03:00 does not happen.
        {1774738801, "22:59:59", "2026-03-29 00:00:01 CET"},
        {1774745999, "21:00:01", "2026-03-29 01:59:59 CET"},
        {1774746000, "21:00:00", "2026-03-29 03:00:00 CEST"},
        // Autumn day (25 hours): 02:00 to 03:00 happens twice.
        {1792879201, "24:59:59", "2026-10-25 00:00:01 CEST"},
        {1792884600, "23:30:00", "2026-10-25 01:30 CEST"},
        {1792891800, "21:30:00", "2026-10-25 02:30 CET, the second time"},
    };
    for (const auto& c : cases) {
        auto* t = Start(c.now);
        EXPECT_EQ(t->shownText(), c.shown) << c.what;
        engine::Node::Destroy(t->node());
        game.RunFrames(1);
    }
}

TEST_F(DayTimerTest, ReadsZeroAtMidnightThenTurnsTheDayOnceOnEitherClockChangeDay) {
    struct Case {
        int64_t beforeMidnight;  // three seconds before a local midnight
        const char* newDay;      // the countdown of the day after, at its start (the headless clock
                                 // counts whole seconds, so it may read one second in)
        const char* newDayLater;
        const char* what;
    };
    const Case cases[] = {
        {1774738797, "23:00:00", "22:59:59", "into the spring day (23 hours)"},
        {1792879197, "25:00:00", "24:59:59", "into the autumn day (25 hours)"},
        {1774821597, "24:00:00", "23:59:59", "out of the spring day into an ordinary one"},
    };
    for (const auto& c : cases) {
        dayChanges = 0;
        auto* t = Start(c.beforeMidnight);
        EXPECT_EQ(t->shownText(), "00:00:03") << c.what;
        const auto seen = Texts(t, 5.5);
        const std::vector<std::string> expected{"00:00:03", "00:00:02", "00:00:01", "00:00:00"};
        ASSERT_GE(seen.size(), expected.size() + 1) << c.what;
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), expected) << c.what;
        EXPECT_TRUE(seen[4] == c.newDay || seen[4] == c.newDayLater) << c.what << ": " << seen[4];
        EXPECT_EQ(dayChanges, 1) << c.what;
        engine::Node::Destroy(t->node());
        game.RunFrames(1);
    }
}

TEST_F(DayTimerTest, AResumeAfterAPauseStartsTheCountdownAgainFromTheClock) {
    auto* t = Start(1768498200);  // 18:30 CET, 05:30:00 left
    Texts(t, 2.5);
    EXPECT_EQ(t->shownText(), "05:29:58");
    // Asleep for an hour: the frame counter knows nothing of it, the clock does.
    game.clock().Advance(3600);
    t->OnApplicationPause(true);
    t->OnApplicationPause(false);
    EXPECT_EQ(t->shownText(), "04:29:58");
    EXPECT_EQ(dayChanges, 0);
}
