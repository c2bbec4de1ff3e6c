/*
 * Checks the easing curves as plain functions, with no scene or frames: Evaluate takes a curve and
 * a time and returns the progress. One test compares chosen points with known values, one checks
 * rules common to the whole enum, and one measures the overshoot of the Back curve. The last looks
 * up enum names in the type registry, which is how scene data refers to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace tw = engine::tween;
using tw::Ease;

namespace {

// One sample: the curve, the time from 0 to 1, and the expected progress. Back curves may leave
// the range 0 to 1.
struct Point {
    Ease ease;
    float t;
    float want;
};

// Values worked out by hand from each curve's formula.
const Point kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InCirc, 0.6f, 0.2f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Two rows traced: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutBounce at 0.2 is 7.5625 ×
// 0.04 = 0.3025. InBounce mirrors OutBounce, so at 0.5 it gives 1 - 0.765625 = 0.234375.
TEST(Ease, ValuesAtChosenTimes) {
    for (const Point& p : kPoints)
        EXPECT_NEAR(tw::Evaluate(p.ease, p.t), p.want, 1e-5f) << tw::EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndJoinsUpSmoothly) {
    // Walks the enum by number, which relies on its values running from 0 without gaps and on
    // InOutBounce being last. A curve added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(tw::EaseName(e));
        // Exact ends, even outside 0…1.
        EXPECT_EQ(tw::Evaluate(e, 0.0f), 0.0f);
        // A bare formula can miss the end: 1 - 2^(-10t) gives about 0.99902 at t = 1, so exact
        // equality needs the end to be pinned.
        EXPECT_EQ(tw::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(tw::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(tw::Evaluate(e, 2.0f), 1.0f);
        // No jump next to the ends or where the halves of an InOut curve meet.
        EXPECT_NEAR(tw::Evaluate(e, 1e-6f), 0.0f, 2e-3f);
        // The tolerance leaves room for steep ends: InCirc at this time is about 1 -
        // sqrt(0.000002), some 0.0014 short of 1.
        EXPECT_NEAR(tw::Evaluate(e, 1.0f - 1e-6f), 1.0f, 2e-3f);
        EXPECT_NEAR(tw::Evaluate(e, 0.5f - 1e-6f), tw::Evaluate(e, 0.5f + 1e-6f), 5e-3f);
    }
}

TEST(Ease, BackCurvesOvershootByTheGivenAmount) {
    // Without overshoot InBack is a plain cubic.
    EXPECT_NEAR(tw::Evaluate(Ease::InBack, 0.3f, 0.0f), 0.027f, 1e-6f);
    // The default overshoot dips about 10% below the start.
    float lowest = 0;
    // Dividing by 100.0f keeps the fraction. The lowest point is near t = 0.42, where 0.42² ×
    // (2.70158 × 0.42 - 1.70158) is about -0.1.
    for (int i = 1; i < 100; ++i) lowest = std::fmin(lowest, tw::Evaluate(Ease::InBack, i / 100.0f));
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
}

TEST(Ease, SceneDataNamesEasesAndLoopTypes) {
    auto* eases = engine::TypeRegistry::EnumNames(std::type_index(typeid(Ease)));
    // The lookup gives a pointer, so stop here on null instead of dereferencing it below.
    ASSERT_NE(eases, nullptr);
    // Name and number must match in the same entry; a right name with a wrong value does not
    // count.
    auto has = [](const auto& names, const char* n, int v) {
        return std::find(names.begin(), names.end(), std::pair<std::string, int>(n, v)) != names.end();
    };
    EXPECT_TRUE(has(*eases, "OutSine", static_cast<int>(Ease::OutSine)));
    EXPECT_TRUE(has(*eases, "InOutBounce", static_cast<int>(Ease::InOutBounce)));
    auto* loops = engine::TypeRegistry::EnumNames(std::type_index(typeid(tw::LoopType)));
    ASSERT_NE(loops, nullptr);
    EXPECT_TRUE(has(*loops, "Yoyo", static_cast<int>(tw::LoopType::Yoyo)));
}

}  // namespace
