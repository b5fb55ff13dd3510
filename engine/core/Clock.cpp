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

int SystemClock::LocalOffsetSeconds() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

}  // namespace engine
