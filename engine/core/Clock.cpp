/*
 * Supplies the time through one replaceable global clock and turns instants into calendar fields.
 * Local time is the UTC instant plus an offset, which a SystemClock, or a FakeClock set to use the
 * system zone, looks up for the instant in question. NextLocalMidnight builds on that lookup to
 * find where the next local day begins.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
std::shared_ptr<Clock>& Current() {
    static std::shared_ptr<Clock> c = std::make_shared<SystemClock>();
    return c;
}
}  // namespace

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

DateTime DateTime::FromUnix(int64_t unixSeconds, int offsetSeconds) {
    // The shift goes into the fields only: FromUnix(0, 3600) reads 01:00:00 while unixSeconds
    // stays 0.
    std::time_t t = static_cast<std::time_t>(unixSeconds + offsetSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfWeek = tm.tm_wday;
    d.unixSeconds = unixSeconds;
    return d;
}

Clock& Clock::Get() { return *Current(); }

void Clock::Set(std::shared_ptr<Clock> clock) {
    // The previous clock may be freed here, so a reference from Get shouldn't be held across a
    // Set.
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t SystemClock::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {
int ZoneOffsetAt(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division rounds toward zero, which would put times before 1970 on the wrong day: -1 /
    // 86400 is 0, but the floor is -1.
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int SystemClock::LocalOffsetSeconds() { return ZoneOffsetAt(UnixSeconds()); }

int SystemClock::LocalOffsetSecondsAt(int64_t unixSeconds) { return ZoneOffsetAt(unixSeconds); }

int FakeClock::LocalOffsetSecondsAt(int64_t unixSeconds) {
    return systemZone_ ? ZoneOffsetAt(unixSeconds) : offset_;
}

int64_t Clock::NextLocalMidnight(int64_t unixSeconds) {
    constexpr int64_t kDay = 86400;
    auto reached = [&](int64_t u, int64_t wall) { return u + LocalOffsetSecondsAt(u) >= wall; };
    const int64_t local = unixSeconds + LocalOffsetSecondsAt(unixSeconds);
    // With offset 0 and 100000 seconds, the day number is 1, so wall is 172800.
    const int64_t wall = (FloorDiv(local, kDay) + 1) * kDay;  // tomorrow 00:00 on the local wall clock
    // Wall time to instant: the offset at midnight may differ from now's, so the instant is found
    // between now and a bound that has surely reached the new day, as the first one that has.
    int64_t lo = unixSeconds, hi = wall - LocalOffsetSecondsAt(unixSeconds);
    while (!reached(hi, wall)) hi += 3600;
    // Tries again with the offset in force at hi. With wall 864000 and offset 3600 now, hi is
    // 860400; if the offset there is 7200, midnight came at 856800.
    const int64_t second = wall - LocalOffsetSecondsAt(hi);
    if (second > lo && second < hi && reached(second, wall)) hi = second;
    // Bisection keeps lo before the new day and hi in it, so once they are one second apart hi is
    // the answer.
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (reached(mid, wall))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

}  // namespace engine
