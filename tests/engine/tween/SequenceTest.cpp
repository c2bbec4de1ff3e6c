/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and checks positions and event
 * order at exact frames. Linear easing and a frame of 0.125 s make the expected values simple
 * fractions. The fixture's Note callbacks add their name and frame number to one shared list,
 * which shows both when and in what order things ran. The tests cover placing entries, nesting,
 * looping, who may stop a nested tween, and entries added too late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace tw = engine::tween;
using engine::Transform;
using engine::Vector3;
using tw::Ease;
using tw::LoopType;

namespace {

// Frames of 1/8 s.
class Sequences : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Sequences");
    std::vector<std::string> events;

    Transform& Make(const char* name) { return scene.CreateObject(name).transform(); }
    static float X(const Transform& t) { return t.position().x; }
    // Linear easing makes X grow evenly, so with a start at 0 it is x × elapsed / d after any
    // number of frames.
    tw::Handle MoveX(Transform& t, float x, float d) { return tw::MoveX(t, x, d).SetEase(Ease::Linear); }
    // The frame is read when the callback runs, not when it is made, so "turn@4" means it ran in
    // frame 4.
    tw::Callback Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }
};

TEST_F(Sequences, JoinsIntervalsAndCallbacksKeepTheirTimes) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    // Join starts with the entry appended before it and, being shorter, does not move the end. The
    // interval therefore begins at 0.5, where a stops, and not at 0.25.
    auto seq = tw::Sequence()
                   .Append(MoveX(a, 4, 0.5f))      // 0 … 0.5
                   .Join(MoveX(b, 2, 0.25f))       // 0 … 0.25
                   .AppendInterval(0.25f)          // 0.5 … 0.75
                   .Append(MoveX(c, 4, 0.5f))      // 0.75 … 1.25
                   .InsertCallback(0.25f, Note("quarter"))
                   .AppendCallback(Note("end"))
                   .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    h.StepFrames(1);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(X(b), 1.0f);
    h.StepFrames(3);
    EXPECT_EQ(X(a), 4.0f);
    EXPECT_EQ(X(b), 2.0f);
    h.StepFrames(2);   // 0.75: the interval is over, c only starts
    EXPECT_EQ(X(c), 0.0f);
    h.StepFrames(1);
    EXPECT_EQ(X(c), 1.0f);
    h.StepFrames(3);
    EXPECT_EQ(X(c), 4.0f);
    EXPECT_FALSE(seq.IsActive());
    // 0.25 s is frame 2 and 1.25 s is frame 10. A callback at the very end still runs before
    // OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"quarter@2", "end@10", "complete@10"}));
}

TEST_F(Sequences, PrependAndInsertPlaceEntries) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    // The last call shifts what was placed before it, giving b 0.125 … 0.375, a 0.375 … 0.875 and
    // c 0.625 … 1.125.
    auto seq = tw::Sequence()
                   .Append(MoveX(a, 4, 0.5f))
                   .Prepend(MoveX(b, 2, 0.25f))     // a now runs 0.25 … 0.75
                   .Insert(0.5f, MoveX(c, 1, 0.5f))  // 0.5 … 1.0
                   .PrependInterval(0.125f);         // everything a frame later
    EXPECT_FLOAT_EQ(seq.Duration(), 1.125f);
    h.StepFrames(1);
    EXPECT_EQ(X(b), 0.0f);
    h.StepFrames(2);
    EXPECT_EQ(X(b), 2.0f);
    EXPECT_EQ(X(a), 0.0f);
    h.StepFrames(2);
    // Five frames are 0.625 s: a is halfway through its 0.5 s, and c is just at its start.
    EXPECT_EQ(X(a), 2.0f);
    EXPECT_EQ(X(c), 0.0f);
    h.StepFrames(5);
    EXPECT_EQ(X(a), 4.0f);
    EXPECT_EQ(X(c), 1.0f);
}

TEST_F(Sequences, NestedTweensKeepTheirEventsAndNestedSequencesPlayInTurn) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    auto inner = tw::Sequence()
                     .Append(MoveX(a, 1, 0.25f))
                     .Append(tw::PunchScale(a, {0.1f, 0.1f, 0.1f}, 0.25f, 5)
                                 .OnStart(Note("punch start"))
                                 .OnComplete(Note("punch end")));
    tw::Sequence().Append(inner).Append(MoveX(b, 2, 0.25f).OnStart(Note("b start")));
    h.StepFrames(6);
    EXPECT_EQ(X(b), 2.0f);
    // A punch must end on exactly the scale it began with.
    EXPECT_EQ(a.localScale(), Vector3::one());
    // The inner sequence takes 0.5 s, so b starts in frame 4. The punch's end comes first within
    // that frame.
    EXPECT_EQ(events, (std::vector<std::string>{"punch start@2", "punch end@4", "b start@4"}));
}

TEST_F(Sequences, RestartLoopsBeginEveryPlayFromTheStart) {
    // Two moves of one property: in each new play the second must not write
    // its start value before its turn.
    Transform& t = Make("Box");
    int steps = 0;
    auto seq = tw::Sequence()
                   .Append(MoveX(t, 1, 0.5f))
                   .Append(MoveX(t, 2, 0.5f))
                   .SetLoops(2)
                   .OnStepComplete([&] { ++steps; });
    h.StepFrames(7);
    // 0.875 s is 0.375 s into the second move, which goes from 1 to 2: 1 + 0.375 / 0.5 = 1.75.
    EXPECT_EQ(X(t), 1.75f);
    h.StepFrames(1);   // the second play begins
    // On the boundary frame the new play's start is shown, not the 2 that ended the first play.
    EXPECT_EQ(X(t), 0.0f);
    EXPECT_EQ(steps, 1);
    h.StepFrames(1);
    EXPECT_EQ(X(t), 0.25f);
    h.StepFrames(3);
    EXPECT_EQ(X(t), 1.0f);
    h.StepFrames(4);
    // After the last play there is no wrap back to 0; the end value stays.
    EXPECT_EQ(X(t), 2.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, YoyoPlaysBackAndRunsCallbacksOnlyOnTheWayOut) {
    Transform& t = Make("Box");
    bool done = false;
    tw::Sequence()
        .Append(MoveX(t, 4, 0.5f))
        .AppendCallback(Note("turn"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { done = true; });
    h.StepFrames(4);
    EXPECT_EQ(X(t), 4.0f);
    // The second play runs backwards, 0.25 s from the end: halfway from 4 to 0. It starts right at
    // the callback's time, yet "turn" is not noted again.
    h.StepFrames(2);
    EXPECT_EQ(X(t), 2.0f);
    h.StepFrames(2);
    EXPECT_EQ(X(t), 0.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(events, (std::vector<std::string>{"turn@4"}));
}

TEST_F(Sequences, OnlyTheSequenceControlsItsTweens) {
    Transform& t = Make("Box");
    Transform& holder = Make("Holder");
    auto nested = MoveX(t, 4, 1.0f);
    auto seq = tw::Sequence().Append(nested);
    h.StepFrames(2);
    // Kill(target) and the nested handle do not reach into the sequence.
    EXPECT_EQ(tw::Kill(t), 0);
    nested.Kill();
    nested.Pause();
    h.StepFrames(2);
    // Four frames of a 1 s move to 4 give 2, the same as if the Kill and Pause calls had not been
    // made.
    EXPECT_EQ(X(t), 2.0f);
    seq.Kill();
    h.StepFrames(2);
    // Killing the sequence leaves the value where it was; it neither finishes nor rewinds the
    // move.
    EXPECT_EQ(X(t), 2.0f);
    EXPECT_FALSE(nested.IsActive());

    // A sequence with a target is killed through it.
    auto owned = tw::Sequence().Append(MoveX(t, 0, 1.0f)).SetTarget(holder);
    h.StepFrames(1);
    // The sequence counts as one, whatever it contains.
    EXPECT_EQ(tw::Kill(holder), 1);
    EXPECT_FALSE(owned.IsActive());
}

TEST_F(Sequences, EntriesAddedOnceItPlaysAreRefused) {
    Transform& t = Make("Box");
    Transform& late = Make("Late");
    auto seq = tw::Sequence().Append(MoveX(t, 4, 0.5f));
    // One frame is enough for the sequence to count as started, which closes it to new entries.
    h.StepFrames(1);
    auto extra = MoveX(late, 1, 0.25f);
    seq.Append(extra);
    EXPECT_TRUE(h.log().Contains("once it has started"));
    // The refused entry would have made this 0.75.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    h.StepFrames(2);   // the refused tween plays on its own
    EXPECT_EQ(X(late), 1.0f);
}

TEST_F(Sequences, UnscaledSequenceRunsWhileGameTimeIsStopped) {
    Transform& t = Make("Box");
    tw::Sequence().AppendInterval(0.25f).Append(MoveX(t, 4, 0.5f)).SetUpdate(true);
    // With scaled time the box would stay at 0. SetUpdate(true) lets the sequence use the real
    // frame step: 0.5 s less the 0.25 s interval is half of the move.
    engine::Time::SetTimeScale(0);
    h.StepFrames(4);
    EXPECT_EQ(X(t), 2.0f);
}

}  // namespace
