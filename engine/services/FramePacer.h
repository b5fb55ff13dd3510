#pragma once
// Turns game frames into video frames at a fixed rate, from the time each game frame ends: a slow
// game repeats its frames, a fast one skips some, so the video keeps the real time. Video frame n
// (n from 0) shows the last game frame that ended at or after origin + n / rate. Time spent paused
// is cut out of the video.
#include <cmath>
#include <cstdint>

namespace engine {

class FramePacer {
public:
    explicit FramePacer(int frameRate) : rate_(frameRate > 0 ? frameRate : 30) {}

    // How many video frames the game frame ending at `now` fills (0: skip it). The first call
    // sets the origin.
    int Due(double now) {
        if (paused_) return 0;
        if (!started_) {
            started_ = true;
            origin_ = now;
        }
        // The small slack keeps sums of frame steps (1/60 + ... ) from falling just short.
        const auto target = static_cast<int64_t>(std::floor((now - origin_) * rate_ + 1e-6)) + 1;
        const int64_t due = target > emitted_ ? target - emitted_ : 0;
        emitted_ += due;
        return static_cast<int>(due);
    }
    void Pause(double now) {
        if (paused_) return;
        paused_ = true;
        pausedAt_ = now;
    }
    void Resume(double now) {
        if (!paused_) return;
        paused_ = false;
        if (started_ && now > pausedAt_) origin_ += now - pausedAt_;
    }
    bool paused() const { return paused_; }
    int64_t emitted() const { return emitted_; }
    int frameRate() const { return rate_; }

private:
    int rate_;
    bool started_ = false, paused_ = false;
    double origin_ = 0, pausedAt_ = 0;
    int64_t emitted_ = 0;
};

}  // namespace engine
