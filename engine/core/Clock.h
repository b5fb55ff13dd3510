#pragma once
// Wall clock, injectable so tests can pin dates and move time on.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int64_t unixSeconds = 0;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    static DateTime FromUnix(int64_t unixSeconds, int offsetSeconds = 0);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UnixSeconds() = 0;
    // Milliseconds since the Unix epoch; clocks that know only seconds answer whole seconds.
    virtual int64_t UnixMilliseconds() { return UnixSeconds() * 1000; }
    // Local time offset from UTC in seconds at the current instant.
    virtual int LocalOffsetSeconds() = 0;
    // Local offset in force at another instant (it differs across a daylight-saving change).
    virtual int LocalOffsetSecondsAt(int64_t unixSeconds) {
        (void)unixSeconds;
        return LocalOffsetSeconds();
    }
    // The first instant of the local day after the one unixSeconds falls on: the next local
    // midnight, or the end of the clock change when a zone skips midnight itself.
    int64_t NextLocalMidnight(int64_t unixSeconds);

    DateTime UtcNow() { return DateTime::FromUnix(UnixSeconds()); }
    DateTime LocalNow() { return DateTime::FromUnix(UnixSeconds(), LocalOffsetSeconds()); }

    static Clock& Get();
    static void Set(std::shared_ptr<Clock> clock);  // null restores the system clock
};

class SystemClock : public Clock {
public:
    int64_t UnixSeconds() override;
    int64_t UnixMilliseconds() override;
    int LocalOffsetSeconds() override;
    int LocalOffsetSecondsAt(int64_t unixSeconds) override;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(int64_t unixSeconds = 1767225600, int offsetSeconds = 0)
        : now_(unixSeconds), offset_(offsetSeconds) {}
    int64_t UnixSeconds() override { return now_; }
    int64_t UnixMilliseconds() override { return now_ * 1000 + millis_; }
    int LocalOffsetSeconds() override { return LocalOffsetSecondsAt(now_); }
    int LocalOffsetSecondsAt(int64_t unixSeconds) override;
    // Take the local offset from the process's time zone (TZ) instead of the fixed one.
    void UseSystemZone(bool on) { systemZone_ = on; }
    void SetNow(int64_t unixSeconds) {
        now_ = unixSeconds;
        millis_ = 0;
    }
    // The millisecond within the current second (0..999).
    void SetMillisecond(int ms) { millis_ = ms < 0 ? 0 : (ms > 999 ? 999 : ms); }
    void Advance(int64_t seconds) { now_ += seconds; }
    void SetOffset(int seconds) { offset_ = seconds; }

private:
    int64_t now_;
    int offset_;
    int millis_ = 0;
    bool systemZone_ = false;
};

}  // namespace engine
