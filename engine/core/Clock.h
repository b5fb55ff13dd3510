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
    // Local time offset from UTC in seconds at the current instant.
    virtual int LocalOffsetSeconds() = 0;

    DateTime UtcNow() { return DateTime::FromUnix(UnixSeconds()); }
    DateTime LocalNow() { return DateTime::FromUnix(UnixSeconds(), LocalOffsetSeconds()); }

    static Clock& Get();
    static void Set(std::shared_ptr<Clock> clock);  // null restores the system clock
};

class SystemClock : public Clock {
public:
    int64_t UnixSeconds() override;
    int LocalOffsetSeconds() override;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(int64_t unixSeconds = 1767225600, int offsetSeconds = 0)
        : now_(unixSeconds), offset_(offsetSeconds) {}
    int64_t UnixSeconds() override { return now_; }
    int LocalOffsetSeconds() override { return offset_; }
    void SetNow(int64_t unixSeconds) { now_ = unixSeconds; }
    void Advance(int64_t seconds) { now_ += seconds; }
    void SetOffset(int seconds) { offset_ = seconds; }

private:
    int64_t now_;
    int offset_;
};

}  // namespace engine
