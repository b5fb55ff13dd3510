#pragma once
// Easing curves: map normalised time 0..1 to progress (0 at the start, 1 at the end; back and
// elastic curves overshoot on the way).
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve, normalised time in, progress out.
using EaseFunction = std::function<float(float)>;

constexpr float kDefaultOvershoot = 1.70158f;

// overshoot is used by the back curves; amplitude (at least 1) and period (0 picks the usual
// 0.3, or 0.45 for in-out) by the elastic ones.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float amplitude = 1,
                float period = 0);

const char* EaseName(Ease ease);

}  // namespace engine
