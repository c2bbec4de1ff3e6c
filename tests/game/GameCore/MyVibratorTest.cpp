// Vibration patterns and the single loop, timed in game time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

using V = VibrationType::vibType;

// 1/40 s frames: every gap of the pattern table is a whole number of frames.
constexpr float kStep = 0.025f;

// Runs MyVibrator on a fixed frame step and compares the recorded pulse times with a list worked
// out by hand. A test starts a pattern, steps to a chosen game time, may change the request or the
// settings switch on the way, and then checks the whole pulse history from time 0. The harness is
// declared before the services because they are built in a scene it creates.
class Vibrator : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = kStep}};
    FeedbackServices f = BuildFeedbackServices(h.NewScene("Boot"));

    // The size check comes first, so a missing or extra pulse ends the comparison before the loop
    // could index past either list.
    void ExpectPulsesAt(const std::vector<float>& want) {
        std::vector<float> got = h.vibration().Times();
        ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "pulse " << i;
    }
    // Steps until game time reaches t (frames of kStep from 0).
    void RunTo(float t) {
        while (engine::Time::time() + 1e-4f < t) h.StepFrame();
    }
};

struct OnceCase {
    const char* name;
    V type;
    std::vector<float> pulses;
    friend void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }
};

class PatternOnce : public Vibrator, public ::testing::WithParamInterface<OnceCase> {};

// Two seconds is far longer than the longest pattern here, so a run that repeated by mistake would
// show up as extra pulses.
TEST_P(PatternOnce, PlaysOneRunAndNothingMore) {
    f.vibrator->Vibrate(GetParam().type, false);
    RunTo(2.0f);
    ExpectPulsesAt(GetParam().pulses);
    EXPECT_FALSE(f.vibrator->vibRoutine);
}

INSTANTIATE_TEST_SUITE_P(Table, PatternOnce,
                         ::testing::Values(OnceCase{"rigid", V::rigid, {0.0f}},
                                           OnceCase{"success", V::success, {0.0f, 0.1f}},
                                           OnceCase{"selection", V::selection, {0.0f}},
                                           OnceCase{"failure", V::failure, {0.0f, 0.1f, 0.2f}},
                                           OnceCase{"warning", V::warning, {0.0f, 0.2f}},
                                           OnceCase{"unknown", static_cast<V>(9), {0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One run pulses at 0, 0.1 and 0.2 and ends after its last gap at 0.3, where the next begins. The
// pulses are therefore evenly 0.1 s apart, and twelve of them, up to 1.1, fit before 1.15.
TEST_F(Vibrator, FailureLoopRunsEveryGap) {
    f.vibrator->Vibrate(V::failure, true);
    RunTo(1.15f);
    std::vector<float> want;
    for (int i = 0; i < 12; ++i) want.push_back(0.1f * static_cast<float>(i));
    ExpectPulsesAt(want);
    EXPECT_FLOAT_EQ(f.vibrator->gapTime, 0.3f);
}

TEST_F(Vibrator, NewRequestReplacesTheLoopButNotAPatternUnderWay) {
    f.vibrator->Vibrate(V::success, false);
    RunTo(0.05f);
    f.vibrator->Vibrate(V::rigid, true);
    RunTo(0.38f);
    // rigid every 0.1 s from 0.05; success's second pulse still at 0.1
    ExpectPulsesAt({0.0f, 0.05f, 0.1f, 0.15f, 0.25f, 0.35f});
}

// The stop at 0.1 falls between the two pulses of one run. The pulse at 0.2 still comes, and no
// new run follows.
TEST_F(Vibrator, StopLetsTheRunUnderWayFinish) {
    f.vibrator->Vibrate(V::warning, true);
    RunTo(0.1f);
    f.vibrator->StopVibration();
    EXPECT_FALSE(f.vibrator->isVibContinued);
    RunTo(2.0f);
    ExpectPulsesAt({0.0f, 0.2f});
}

// While the switch is off, the beats at 0.3, 0.4 and 0.5 are silent but still counted. Pulses
// therefore resume at 0.6, on the old beat, and not at 0.55 when the switch returns.
TEST_F(Vibrator, SwitchedOffLoopKeepsTicking) {
    f.vibrator->Vibrate(V::rigid, true);
    RunTo(0.25f);
    f.settings->ToggleVibration();
    RunTo(0.55f);
    f.settings->ToggleVibration();
    RunTo(0.75f);
    ExpectPulsesAt({0.0f, 0.1f, 0.2f, 0.6f, 0.7f});
}

// The first pulse is given at once; the wait for the next makes no progress at time scale 0,
// however many frames pass.
TEST_F(Vibrator, WaitsAreGameTime) {
    f.vibrator->Vibrate(V::rigid, true);
    engine::Time::SetTimeScale(0.0f);
    h.StepFrames(40);
    EXPECT_EQ(h.vibration().Count(), 1);
}

}  // namespace
