#pragma once
// Frame time of the running App. Scaled time follows the time scale; unscaled time does not.
#include <cstdint>

namespace engine {

class Time {
public:
    static double Delta() { return delta_; }
    static double UnscaledDelta() { return unscaledDelta_; }
    static double Now() { return time_; }
    static double UnscaledNow() { return unscaledTime_; }
    static double SinceStartup() { return unscaledTime_; }
    static int64_t FrameCount() { return frame_; }
    static double Scale() { return scale_; }
    static void SetScale(double s) { scale_ = s < 0 ? 0 : s; }
    // A frame after a stall counts at most this long.
    static double MaxDelta() { return maxDelta_; }
    static void SetMaxDelta(double s) { maxDelta_ = s; }

    // Driven by App.
    static void Advance(double unscaledSeconds);
    static void Reset();

private:
    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    static inline double scale_ = 1, maxDelta_ = 1.0 / 3.0;
    static inline int64_t frame_ = 0;
};

}  // namespace engine
