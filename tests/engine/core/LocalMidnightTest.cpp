// The next local midnight as an instant, in zones whose clocks change, including a change at
// midnight itself.
#include <gtest/gtest.h>

#include <memory>

#include "ScopedTimeZone.h"
#include "engine/core/Clock.h"

namespace {

using engine::FakeClock;

int64_t Next(const char* zone, int64_t at) {
    testsupport::ScopedTimeZone tz(zone);
    FakeClock clock(at);
    clock.UseSystemZone(true);
    return clock.NextLocalMidnight(at);
}

}  // namespace

TEST(LocalMidnight, IsTheFirstInstantOfTheNextLocalDay) {
    struct Case {
        const char* zone;
        int64_t now;       // Unix seconds
        int64_t midnight;  // expected
        const char* what;
    };
    const Case cases[] = {
        // Berlin, an ordinary day: 2026-01-15 18:30 CET -> 2026-01-16 00:00 CET (23:00 UTC).
        {"Europe/Berlin", 1768498200, 1768518000, "ordinary day"},
        // Spring: 2026-03-29 00:00:01 CET; clocks skip 02:00-03:00, the day lasts 23 hours.
        {"Europe/Berlin", 1774738801, 1774821600, "spring day"},
        // Autumn: 2026-10-25 00:00:01 CEST; 03:00 comes twice, the day lasts 25 hours.
        {"Europe/Berlin", 1792879201, 1792969200, "autumn day"},
        // One second before a midnight.
        {"Europe/Berlin", 1774738799, 1774738800, "23:59:59"},
        // Exactly at midnight: the day that has just begun ends at the next one.
        {"Europe/Berlin", 1774738800, 1774821600, "00:00:00"},
        // Havana skips midnight in spring (00:00 -> 01:00 on 2026-03-08): the day begins at the change.
        {"America/Havana", 1772902800, 1772946000, "midnight skipped"},
        // Fixed zones.
        {"UTC", 1768498200, 1768521600, "UTC"},
        {"Asia/Kolkata", 1768498200, 1768501800, "half-hour offset"},
    };
    for (const auto& c : cases) EXPECT_EQ(Next(c.zone, c.now), c.midnight) << c.zone << ", " << c.what;
}

TEST(LocalMidnight, FixedOffsetOfTheFakeClock) {
    FakeClock clock(1768498200, 3600);  // 2026-01-15 18:30 at UTC+1
    EXPECT_EQ(clock.NextLocalMidnight(clock.UnixSeconds()), 1768518000);
    FakeClock west(1768498200, -5 * 3600);  // 12:30 at UTC-5
    EXPECT_EQ(west.NextLocalMidnight(west.UnixSeconds()), 1768539600);
}
