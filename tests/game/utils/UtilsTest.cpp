/*
 * Checks ListExtensions::Shuffle and the conversion of UTC time points to Unix seconds. The
 * shuffle is tested both with the seeded engine generator and with a scripted picker that records
 * the ranges it is asked for. The time test changes the time zone of the whole process through a
 * scope object that restores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <string>

#include "engine/core/Random.h"
#include "game/utils/DateTimeUtils.h"
#include "game/utils/ListExtensions.h"

using game::utils::DateTimeUtils;
using game::utils::ListExtensions;

namespace {

TEST(ListExtensionsTest, ShuffleIsAPermutationAndFollowsTheSeed) {
    std::vector<int> base(50);
    std::iota(base.begin(), base.end(), 0);

    engine::Random::Seed(7);
    auto a = base;
    ListExtensions::Shuffle(a);
    // Seeding again restarts the sequence, so the second shuffle makes the same draws.
    engine::Random::Seed(7);
    auto b = base;
    ListExtensions::Shuffle(b);

    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    // Sorting gives the base back only if no element was lost or doubled.
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);
}

TEST(ListExtensionsTest, DrawsFromTheEndWithInclusiveUpperIndex) {
    // Recording the ranges asked for pins the walk: i from count-1 down to 1, j in [0, i].
    std::vector<std::pair<int, int>> asked;
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // The picker gets i + 1 as its upper bound: for four elements i runs 3, 2, 1 and hi is 4, 3,
    // 2. Returning 0 swaps with the first element: abcd, dbca, cbda, bcda.
    ListExtensions::Shuffle(list, [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return 0;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    // Always swapping with the first element rotates the list.
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'd', 'a'}));
}

TEST(ListExtensionsTest, ShortListsAreLeftAlone) {
    int calls = 0;
    auto count = [&](int, int) { return ++calls, 0; };
    std::vector<int> empty;
    std::vector<int> one{42};
    ListExtensions::Shuffle(empty, count);
    ListExtensions::Shuffle(one, count);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(calls, 0);
}

class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* tz) {
        // The old value is copied at once, because setenv may invalidate the pointer from getenv.
        // The flag tells an unset variable from an empty one.
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZoneScope() {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library must read the restored zone again.
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

TEST(DateTimeUtilsTest, TimestampIsUnixSecondsInEveryTimeZone) {
    using namespace std::chrono;
    // 2023-03-26 01:30:00.750 UTC: inside the European daylight-saving switch hour.
    auto t = sys_days{year{2023} / 3 / 26} + hours{1} + minutes{30} + milliseconds{750};
    // Midnight of that day is 1679788800, and 1 h 30 min adds 5400. The 750 ms are dropped, not
    // rounded up.
    const int64_t expected = 1679794200;
    for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
        TimeZoneScope scope(tz);
        EXPECT_EQ(DateTimeUtils::ConvertDateTimeUtcToTimestamp(t), expected) << tz;
    }
    EXPECT_EQ(DateTimeUtils::ConvertDateTimeUtcToTimestamp(sys_seconds{seconds{0}}), 0);
}

}  // namespace
