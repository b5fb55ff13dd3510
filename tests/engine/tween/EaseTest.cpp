/*
 * Compares EaseValue with a second set of formulas, computed in double, at nine fixed points for
 * each curve in a table. The table pairs an enum value with a closed form, and one test walks it,
 * so a new curve needs a row there. A second test covers what the table leaves at its defaults:
 * the overshoot of the back curves and the period of the elastic ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Closed forms as commonly published (written independently of the implementation's forms).
constexpr double kPiD = 3.14159265358979323846;
// c1 is the default overshoot of the back curves, c2 its larger version for in-out, and c3 the
// cubic factor that makes out-back start at 0: 1 - c3 + c1 = 0. c4 and c5 are angular speeds for
// the elastic curves: with x * 10 in the phase, c4 gives a period of 0.3.
constexpr double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPiD / 3, c5 = 2 * kPiD / 4.5;

// Four parabolas of equal steepness, each shifted right and raised so that they meet at 1. At x =
// 2 / 2.75, for instance, the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
// InBounce and InOutBounce are built from this one by mirroring and halving.
double OutBounce(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) {
        x -= 1.5 / d1;
        return n1 * x * x + 0.75;
    }
    if (x < 2.5 / d1) {
        x -= 2.25 / d1;
        return n1 * x * x + 0.9375;
    }
    x -= 2.625 / d1;
    return n1 * x * x + 0.984375;
}

// One row of the table: the curve under test and its reference formula on 0 to 1.
struct EaseCase {
    Ease ease;
    std::function<double(double)> closed;
};

const std::vector<EaseCase>& Cases() {
    using std::pow;
    // Built on first use and kept for the whole run, so both the size check and the loop read the
    // same table.
    static const std::vector<EaseCase> cases = {
        {Ease::Linear, [](double x) { return x; }},
        {Ease::InSine, [](double x) { return 1 - std::cos(x * kPiD / 2); }},
        {Ease::OutSine, [](double x) { return std::sin(x * kPiD / 2); }},
        {Ease::InOutSine, [](double x) { return -(std::cos(kPiD * x) - 1) / 2; }},
        {Ease::InQuad, [](double x) { return x * x; }},
        {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
        {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - pow(-2 * x + 2, 2) / 2; }},
        {Ease::InCubic, [](double x) { return x * x * x; }},
        {Ease::OutCubic, [](double x) { return 1 - pow(1 - x, 3); }},
        {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - pow(-2 * x + 2, 3) / 2; }},
        {Ease::InQuart, [](double x) { return pow(x, 4); }},
        {Ease::OutQuart, [](double x) { return 1 - pow(1 - x, 4); }},
        {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * pow(x, 4) : 1 - pow(-2 * x + 2, 4) / 2; }},
        {Ease::InQuint, [](double x) { return pow(x, 5); }},
        {Ease::OutQuint, [](double x) { return 1 - pow(1 - x, 5); }},
        {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * pow(x, 5) : 1 - pow(-2 * x + 2, 5) / 2; }},
        {Ease::InExpo, [](double x) { return x == 0 ? 0 : pow(2, 10 * x - 10); }},
        {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - pow(2, -10 * x); }},
        {Ease::InOutExpo,
         [](double x) {
             // The ends need their own cases because a power of two never reaches 0. At x = 0 the
             // third branch would give 2^-10 / 2, about 0.0005, which is far outside the
             // tolerance.
             return x == 0    ? 0
                    : x == 1  ? 1
                    : x < 0.5 ? pow(2, 20 * x - 10) / 2
                              : (2 - pow(2, -20 * x + 10)) / 2;
         }},
        {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
        {Ease::OutCirc, [](double x) { return std::sqrt(1 - pow(x - 1, 2)); }},
        {Ease::InOutCirc,
         [](double x) {
             // Both halves give 0.5 at x = 0.5, so it doesn't matter which branch takes the
             // midpoint.
             return x < 0.5 ? (1 - std::sqrt(1 - pow(2 * x, 2))) / 2
                            : (std::sqrt(1 - pow(-2 * x + 2, 2)) + 1) / 2;
         }},
        {Ease::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
        {Ease::OutBack, [](double x) { return 1 + c3 * pow(x - 1, 3) + c1 * pow(x - 1, 2); }},
        {Ease::InOutBack,
         [](double x) {
             // The two halves meet at 0.5 whatever c2 is: at x = 0.5 the first gives ((c2 + 1) -
             // c2) / 2 and the second (-1 + 2) / 2.
             return x < 0.5 ? (pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                            : (pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
         }},
        {Ease::InElastic,
         [](double x) {
             // The case for 0 matters here: the formula alone gives about -0.0005 there, since the
             // sine is 0.5 and the power 2^-10.
             return x == 0 ? 0 : x == 1 ? 1 : -pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
         }},
        {Ease::OutElastic,
         [](double x) {
             return x == 0 ? 0 : x == 1 ? 1 : pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
         }},
        {Ease::InOutElastic,
         [](double x) {
             // Returning x covers both ends at once, as the curve maps 0 to 0 and 1 to 1.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? -(pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                            : (pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
         }},
        {Ease::InBounce, [](double x) { return 1 - OutBounce(1 - x); }},
        {Ease::OutBounce, [](double x) { return OutBounce(x); }},
        {Ease::InOutBounce,
         [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
    };
    return cases;
}

}  // namespace

TEST(EaseTest, MatchesClosedFormsAtFixedPoints) {
    const double points[] = {0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1};
    // Relies on InOutBounce being the last enumerator and on the values counting up from 0 without
    // gaps. An ease added after it must move this check along.
    ASSERT_EQ(Cases().size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "every ease is in the table";
    for (const auto& c : Cases()) {
        // The points include both ends and 0.5, where the piecewise formulas switch branch.
        for (double t : points) {
            SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(t));
            // The engine works in float and gets a rounded t, while the reference gets the double,
            // so the tolerance has to cover float error along the whole formula.
            EXPECT_NEAR(EaseValue(c.ease, static_cast<float>(t)), c.closed(t), 2e-5);
        }
        // The ends are held to float precision rather than 2e-5, because a tween that finishes
        // must land on its end value and not just near it.
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 0), 0) << EaseName(c.ease);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 1), 1) << EaseName(c.ease);
    }
}

TEST(EaseTest, BackOvershootAndElasticShape) {
    // Out-back with overshoot 1.5: 1 + 2.5 (t-1)^3 + 1.5 (t-1)^2.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 1.5f), 1.0625, 1e-6);
    // The result is 0.3125 - 0.375 = -0.0625: in-back dips below the start by as much as out-back
    // passes the end in the check above.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 1.5f), 2.5 * 0.125 - 1.5 * 0.25, 1e-6);
    // Overshoot 0 makes back a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.3f, 0), 1 - std::pow(0.7, 3), 1e-6);
    // The default out-back peaks at about 1.1 past the end.
    float peak = 0;
    // The peak lies near t = 0.58, between the points of the table, so a fine scan is needed to
    // find it.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1, 0.001);
    // A longer elastic period swings fewer times: at t = 0.5 the phase differs.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, kDefaultOvershoot, 1, 0.5f),
                std::pow(2, -5) * std::sin((0.5 - 0.125) * 2 * kPiD / 0.5) + 1, 1e-5);
}
