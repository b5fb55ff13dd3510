/*
 * Turns each frame's real duration into clamped, scaled and accumulated time; with the default
 * limit, a 2 second stall advances unscaled time by 1/3 second.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double unscaledSeconds) {
    unscaledSeconds = std::clamp(unscaledSeconds, 0.0, maxDelta_);
    unscaledDelta_ = unscaledSeconds;
    delta_ = unscaledSeconds * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0;
    scale_ = 1;
    maxDelta_ = 1.0 / 3.0;
    frame_ = 0;
}

}  // namespace engine
