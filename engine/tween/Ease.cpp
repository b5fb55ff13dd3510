/*
 * Turns normalised time into progress for each built-in curve through one switch in EaseValue. The
 * polynomial, sine, exponential, circular and back curves are computed in place, while the elastic
 * and bounce ones go through the helpers in the unnamed namespace. The functions keep no state, so
 * a result depends on the arguments alone. Time isn't clamped on entry: a few curves pin their
 * ends, the others simply extend their formula. EaseName maps the same enum to text by position.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of the same steepness, each shifted so that neighbours meet at 1. Since d * d
// equals n, the first reaches n / (d * d) = 1 at t = 1 / d; the later ones dip to 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the result is 0.015625 +
// 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude, period and phase shift of an elastic curve; an amplitude below 1 is raised to 1.
struct ElasticShape {
    float a, p, s;
    ElasticShape(float amplitude, float period, float defaultPeriod) {
        p = period > 0 ? period : defaultPeriod;
        a = amplitude;
        // asin(1 / a) has no real result for a below 1, hence the raise. At a = 1 both branches
        // agree on p / 4; a = 2 gives asin(0.5), so s = p / 12.
        if (a < 1) {
            a = 1;
            s = p / 4;
        } else {
            s = p / kTwoPi * std::asin(1 / a);
        }
    }
};

// Penner's elastic: a decaying sine whose amplitude a >= 1 shifts the phase by s.
float Elastic(float t, float amplitude, float period, bool in) {
    // The decaying term never quite reaches zero (2^-10 is left at the far end), so the ends are
    // pinned to land exactly on 0 and 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto [a, p, s] = ElasticShape(amplitude, period, 0.3f);
    if (in) {
        float u = t - 1;
        return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
    }
    // The phase shift makes the sine equal -1 / a at t = 0, so the curve leaves from a * (-1 / a)
    // + 1 = 0 whatever the amplitude.
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto [a, p, s] = ElasticShape(amplitude, period, 0.45f);
    // u runs from -1 to 1 and the halves meet at u = 0, where the sine is -1 / a: the first tends
    // to 0.5 and the second gives -0.5 + 1 = 0.5.
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p);
    return 0.5f * a * std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float amplitude, float period) {
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The second half is the first one turned around the midpoint, so both give 0.5 at t =
            // 0.5; t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The cubic, quartic and quintic
            // forms use 4, 8 and 16 to meet at the same point.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            float u = 1 - t;
            return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            float u = 1 - t;
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0 and make the start jump.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // The max keeps a time slightly past 1 from putting a negative number under the root,
            // which would give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            float u = 2 * t;
            if (u < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) - 1);
            u -= 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 for the default overshoot; t = 0.5
            // gives about -0.088. An overshoot of 0 leaves a plain cubic.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to compensate: the
            // default becomes about 2.595 and the dip stays near 0.1, as in InBack.
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InElastic:
            return Elastic(t, amplitude, period, true);
        case Ease::OutElastic:
            return Elastic(t, amplitude, period, false);
        case Ease::InOutElastic:
            return InOutElastic(t, amplitude, period);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half replays the whole bounce at double speed and half height: t = 0.25 gives
            // 0.5 * (1 - 0.765625), about 0.117.
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (OutBounce(2 * t - 1) + 1);
    }
    // Reached only for a value outside the enum, which is treated as linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match the declaration: InCubic is 7 in both.
    // A curve added to the enum needs its name at the same place.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    // A negative value turns into a huge index here, so the one upper bound check covers it too.
    auto i = static_cast<size_t>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

}  // namespace engine
