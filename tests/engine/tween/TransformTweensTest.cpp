/*
 * Checks the transform tweens (jumps, punches, shakes, rotations, moves) by running them in
 * simulated frames and sampling the transform. Each test makes its objects through the fixture,
 * starts tweens, then lets the fixture step frames until none is left, often recording a value per
 * frame. The shape of the motion is judged from those samples, and the resting value after the
 * last tween has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"

namespace tw = engine::tween;
using engine::Mathf;
using engine::Transform;
using engine::Vector3;
using tw::Ease;

namespace {

class TransformTweens : public ::testing::Test {
protected:
    engine::testing::Harness h;   // 1/120 s frames
    engine::Scene& scene = h.NewScene("TransformTweens");
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return scene.CreateObject(name, parent).transform();
    }
    // Steps until no tween is left, calling `each` after every frame.
    void Play(const std::function<void()>& each = {}) {
        // The bound turns a tween that never ends into a failed check instead of a hang. At 1/120
        // s a frame, 2000 frames are over 16 s, while the longest tween here takes 0.5 s, or 60
        // frames.
        for (int i = 0; i < 2000 && tw::ActiveCount() > 0; ++i) {
            h.StepFrame();
            if (each) each();
        }
        ASSERT_EQ(tw::ActiveCount(), 0);
    }
};

TEST_F(TransformTweens, JumpHopsAndLandsExactlyOnTheEnd) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    struct Case {
        bool local;
        int jumps;
    };
    for (Case c : {Case{false, 1}, Case{false, 3}, Case{true, 2}}) {
        // The local form under a moved parent; the world form at the top.
        Transform& t = Make("Piece", c.local ? &parent : nullptr);
        t.SetLocalPosition({0.5f, 1.0f, 0});
        const Vector3 end{1.3f, -0.7f, 0.2f};
        if (c.local) tw::LocalJump(t, end, 2.0f, c.jumps, 0.5f);
        else tw::Jump(t, end, 2.0f, c.jumps, 0.5f);
        // Count the hops: highs well above the straight path.
        std::vector<float> ys;
        Play([&] { ys.push_back(t.localPosition().y); });
        int peaks = 0;
        // The straight path falls from y = 1.0 to -0.7, so a sample above 1.5 must belong to a
        // hop. Pairing > with >= counts a flat top of two equal samples once. Writing i + 1 <
        // size() also keeps an empty list from wrapping the unsigned bound.
        for (size_t i = 1; i + 1 < ys.size(); ++i)
            if (ys[i] > ys[i - 1] && ys[i] >= ys[i + 1] && ys[i] > 1.5f) ++peaks;
        EXPECT_EQ(peaks, c.jumps);
        EXPECT_GT(*std::max_element(ys.begin(), ys.end()), 2.0f);
        EXPECT_EQ(t.localPosition(), end);
    }
}

TEST_F(TransformTweens, PunchSwingsAndSettlesExactlyAtTheStart) {
    struct Case {
        float elasticity;
        bool scale;
    };
    for (Case c : {Case{1, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "elasticity " << c.elasticity << (c.scale ? " scale" : " position"));
        Transform& t = Make("Piece");
        const Vector3 start{1.1f, 2.3f, 0.7f};
        if (c.scale) {
            t.SetLocalScale(start);
            tw::PunchScale(t, {0, 1, 0}, 0.5f, 10, c.elasticity);
        } else {
            t.SetLocalPosition(start);
            tw::PunchPosition(t, {0, 1, 0}, 0.5f, 10, c.elasticity);
        }
        auto value = [&] { return c.scale ? t.localScale() : t.localPosition(); };
        // firstMove uses 0 for "not moved yet", so it takes the first nonzero offset. lowest
        // starts at 0, which makes the later check for elasticity 0 mean that no frame went below
        // the start.
        float lowest = 0, highest = 0, firstMove = 0;
        Play([&] {
            float dy = value().y - start.y;
            if (firstMove == 0) firstMove = dy;
            lowest = std::min(lowest, dy);
            highest = std::max(highest, dy);
            EXPECT_EQ(value().x, start.x);
        });
        EXPECT_GT(firstMove, 0.0f);   // toward the punch first
        EXPECT_NEAR(highest, 1.0f, 0.05f);
        if (c.elasticity == 0) EXPECT_EQ(lowest, 0.0f);
        else EXPECT_LT(lowest, -0.5f);
        EXPECT_EQ(value(), start);
    }
}

TEST_F(TransformTweens, PunchRotationReturnsToItsAngle) {
    Transform& t = Make("Piece");
    t.SetLocalEulerAngles({0, 0, 10});
    float farthest = 0;
    tw::PunchRotation(t, {0, 0, 30}, 0.4f, 5);
    // A swing back past zero, say to -5, may read as 355; DeltaAngle(10, 355) gives -15, where
    // plain subtraction would give 345.
    Play([&] { farthest = std::max(farthest, std::fabs(Mathf::DeltaAngle(10, t.localEulerAngles().z))); });
    EXPECT_NEAR(farthest, 30.0f, 2.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, t.localEulerAngles().z), 0.0f, 1e-4f);
}

TEST_F(TransformTweens, ShakesStayWithinStrengthEndAtTheStartAndRepeatWithTheSeed) {
    // Plays one shake from a given seed and records its offset from the start on each frame. The
    // seed is set before the shake is made, so the shake's random draws all come after it, and a
    // new object each time gives the runs equal starting points.
    auto run = [&](uint32_t seed, std::vector<Vector3>& path) {
        engine::Random::InitState(seed);
        Transform& t = Make("Camera");
        const Vector3 start{1, 1, -10};
        t.SetLocalPosition(start);
        tw::ShakePosition(t, 0.5f, 2.0f);
        Play([&] {
            Vector3 o = t.localPosition() - start;
            path.push_back(o);
            EXPECT_LE(std::fabs(o.x), 2.0f + 1e-5f);
            EXPECT_LE(std::fabs(o.y), 2.0f + 1e-5f);
            EXPECT_EQ(o.z, 0.0f);   // a float strength leaves z alone
        });
        EXPECT_EQ(t.localPosition(), start);
    };
    std::vector<Vector3> a, b, c;
    run(7, a);
    run(7, b);
    run(8, c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A shake that hardly moves would also stay within the limit, so this asks for some frame more
    // than half the strength away.
    float far = 0;
    for (Vector3 o : a) far = std::max(far, o.magnitude());
    EXPECT_GT(far, 1.0f);
}

TEST_F(TransformTweens, ScaleAndRotationShakesEndAtTheStart) {
    Transform& t = Make("Piece");
    t.SetLocalScale({2, 2, 1});
    t.SetLocalEulerAngles({0, 0, 45});
    tw::ShakeScale(t, 0.3f, 0.5f);
    tw::ShakeRotation(t, 0.3f, 20.0f, 10, 90, false);
    bool turned = false;
    Play([&] { turned = turned || std::fabs(Mathf::DeltaAngle(45, t.localEulerAngles().z)) > 5; });
    EXPECT_TRUE(turned);
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 1}));
    EXPECT_NEAR(Mathf::DeltaAngle(45, t.localEulerAngles().z), 0.0f, 1e-4f);
}

TEST_F(TransformTweens, RotateModes) {
    struct Case {
        float from, to;
        tw::RotateMode mode;
        float halfway;
    };
    // Needed because a whole turn ends where it began: 90 to -270 passes (90 - 270) / 2 = -90,
    // read as 270, and comes to rest at 90 again. The end angle alone could not tell that from no
    // turn at all.
    const Case cases[] = {
        {350, 10, tw::RotateMode::Fast, 0},            // across 0, not back through 180
        {0, 270, tw::RotateMode::Fast, 315},           // -90 is shorter
        {0, 360, tw::RotateMode::FastBeyond360, 180},  // a whole turn
        {90, -270, tw::RotateMode::FastBeyond360, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Transform& t = Make("Dial");
        t.SetEulerAngles({0, 0, c.from});
        tw::Rotate(t, {0, 0, c.to}, 0.5f, c.mode).SetEase(Ease::Linear);
        // 30 frames of 1/120 s are 0.25 s, half of the tween, and the linear ease makes that half
        // of the angle too.
        h.StepFrames(30);
        EXPECT_NEAR(Mathf::DeltaAngle(c.halfway, t.eulerAngles().z), 0.0f, 1e-3f);
        Play();
        EXPECT_NEAR(Mathf::DeltaAngle(c.to, t.eulerAngles().z), 0.0f, 1e-4f);
    }
}

TEST_F(TransformTweens, WorldAndLocalRotationsUnderATurnedParent) {
    Transform& parent = Make("Parent");
    parent.SetEulerAngles({0, 0, 90});
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& q = Make("Q", &parent);
    // The goal is a world angle: 180 under a parent at 90 leaves a local angle of 90. The next two
    // count in the parent's frame, so they end at 30 and 60 whatever the parent's turn.
    tw::Rotate(a, {0, 0, 180}, 0.25f);
    tw::LocalRotate(b, {0, 0, 30}, 0.25f).SetRelative();
    tw::LocalRotateQuaternion(q, engine::Quaternion::Euler(0, 0, 60), 0.25f).SetEase(Ease::Linear);
    h.StepFrames(15);
    EXPECT_NEAR(q.localEulerAngles().z, 30.0f, 1e-3f);
    Play();
    EXPECT_NEAR(a.eulerAngles().z, 180.0f, 1e-3f);
    EXPECT_NEAR(a.localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(b.localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(q.localEulerAngles().z, 60.0f, 1e-3f);
}

TEST_F(TransformTweens, AxisMovesShareAnObjectAndRelativeMovesCountFromTheStart) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    Transform& t = Make("Piece", &parent);
    t.SetLocalPosition({1, 1, 5});
    // World x goes from 11 to 14, which is local 4 under the parent at 10, and local y goes from 1
    // to 1 + 3 = 4. The two moves overlap, so neither may write back the axis it doesn't own, or
    // the other's progress would be lost.
    tw::MoveX(t, 14, 0.5f);             // world x
    tw::LocalMoveY(t, 3, 0.25f).SetRelative();
    Transform& s = Make("Scaled");
    tw::Scale(s, {2, 3, 1}, 0.25f);
    tw::LocalMove(s, {1, 2, 0}, 0.25f).SetRelative();
    Play();
    EXPECT_EQ(t.localPosition(), (Vector3{4, 4, 5}));
    EXPECT_EQ(s.localScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(s.localPosition(), (Vector3{1, 2, 0}));
}

}  // namespace
