/*
 * Builds the tweens that move, turn, scale, jump, punch and shake a transform. Each public
 * function picks a driver and hands it to Make, which registers it with the tween system and
 * returns the handle. The system calls Start once, when the delay is over, and the driver takes
 * its start value there; after that Apply receives the eased progress and writes the transform.
 * Progress can leave the range 0…1 with overshooting eases, so each driver has its own answer to
 * that. Punches and shakes share one base class that adds a passing offset to the local value
 * taken at the start.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {

namespace {

using detail::Driver;
using detail::Interpolate;

enum class Prop : uint8_t { Position, LocalPosition, LocalScale };
// Bits, so that a mask can hold a set of axes: kXYZ is 1 + 2 + 4.
enum Axes : uint8_t { kX = 1, kY = 2, kZ = 4, kXYZ = 7 };

Vector3 Read(const Transform& t, Prop p) {
    switch (p) {
        case Prop::Position: return t.position();
        case Prop::LocalPosition: return t.localPosition();
        case Prop::LocalScale: return t.localScale();
    }
    // Reached only with a value outside the enumeration.
    return {};
}

void Write(Transform& t, Prop p, Vector3 v) {
    switch (p) {
        case Prop::Position: t.SetPosition(v); break;
        case Prop::LocalPosition: t.SetLocalPosition(v); break;
        case Prop::LocalScale: t.SetLocalScale(v); break;
    }
}

// The drivers keep a plain reference to the transform. Passing it as the target ties the tween to
// its life token, which is checked before Start or Apply runs. The false leaves out the second
// tie, to the component that was running when the tween was made.
Handle Make(Transform& t, std::unique_ptr<Driver> d, float duration) {
    return Handle(detail::Create(std::move(d), duration, detail::Options{&t, false}));
}

class VectorDriver final : public Driver {
public:
    VectorDriver(Transform& t, Prop p, Vector3 end, uint8_t axes) : t_(t), p_(p), axes_(axes), end_(end) {}
    void Start(bool relative) override {
        from_ = Read(t_, p_);
        // end_ stays as given and the goal goes into to_: a relative move by 3 from 2 ends at 5.
        to_ = relative ? from_ + end_ : end_;
    }
    void Apply(float e) override {
        Vector3 v = Interpolate(from_, to_, e);
        if (axes_ != kXYZ) {
            // Only our axes: the others belong to whoever else moves them.
            Vector3 cur = Read(t_, p_);
            // The single-axis functions pass zeros for the axes they don't drive, so without these
            // lines MoveX would pull y and z toward 0. The value is read anew on each call instead
            // of taken from from_, so a MoveX and a MoveY can run on one transform together.
            if (!(axes_ & kX)) v.x = cur.x;
            if (!(axes_ & kY)) v.y = cur.y;
            if (!(axes_ & kZ)) v.z = cur.z;
        }
        Write(t_, p_, v);
    }

private:
    Transform& t_;
    Prop p_;
    uint8_t axes_;
    Vector3 end_, from_, to_;
};

Quaternion ReadRotation(const Transform& t, bool local) { return local ? t.localRotation() : t.rotation(); }
void WriteRotation(Transform& t, bool local, Quaternion q) {
    if (local) t.SetLocalRotation(q);
    else t.SetRotation(q);
}

// Interpolates the angles themselves, not the rotation, which is what lets a turn exceed 180
// degrees.
class EulerDriver final : public Driver {
public:
    EulerDriver(Transform& t, bool local, Vector3 end, RotateMode mode) : t_(t), local_(local), mode_(mode), end_(end) {}
    void Start(bool relative) override {
        relative_ = relative;
        from_ = ReadRotation(t_, local_).eulerAngles();
        if (relative) {
            change_ = end_;
        } else if (mode_ == RotateMode::FastBeyond360) {
            // The plain difference keeps whole turns: from 0 to 360 the change is 360, where the
            // shortest way would be no turn.
            change_ = end_ - from_;
        } else {
            // The shortest way for each axis on its own: from 350 to 10 the change is +20, not
            // -340.
            change_ = {Mathf::DeltaAngle(from_.x, end_.x), Mathf::DeltaAngle(from_.y, end_.y),
                       Mathf::DeltaAngle(from_.z, end_.z)};
        }
    }
    void Apply(float e) override {
        // At the end the given angles are used directly, so the sum's rounding can't leave the
        // rotation slightly off. A relative turn has no such angles, since its end_ is only the
        // change.
        Quaternion q = (e == 1.0f && !relative_) ? Quaternion::Euler(end_) : Quaternion::Euler(from_ + change_ * e);
        WriteRotation(t_, local_, q);
    }

private:
    Transform& t_;
    bool local_;
    bool relative_ = false;
    RotateMode mode_;
    Vector3 end_, from_, change_;
};

// Follows the shorter arc between two rotations, so a relative turn of 270 degrees is seen as 90
// degrees the other way.
class QuaternionDriver final : public Driver {
public:
    QuaternionDriver(Transform& t, bool local, Quaternion end) : t_(t), local_(local), end_(end) {}
    void Start(bool relative) override {
        from_ = ReadRotation(t_, local_);
        // A relative end is multiplied on the right of the start rotation, so it turns about the
        // already rotated axes.
        to_ = relative ? detail::Offset(from_, end_) : end_;
    }
    void Apply(float e) override { WriteRotation(t_, local_, Interpolate(from_, to_, e)); }

private:
    Transform& t_;
    bool local_;
    Quaternion end_, from_, to_;
};

class JumpDriver final : public Driver {
public:
    JumpDriver(Transform& t, bool local, Vector3 end, float power, int jumps)
        : t_(t), p_(local ? Prop::LocalPosition : Prop::Position), end_(end), power_(power), jumps_(std::max(1, jumps)) {}
    void Start(bool relative) override {
        from_ = Read(t_, p_);
        to_ = relative ? from_ + end_ : end_;
    }
    void Apply(float e) override {
        Vector3 v = Interpolate(from_, to_, e);
        // No hop at the ends, so the landing is exactly to_, nor beyond them when the ease
        // overshoots.
        if (e > 0.0f && e < 1.0f) {
            // One parabola per jump, peaking at jumpPower halfway through it.
            float u = e * static_cast<float>(jumps_);
            // The fraction is the place within the current jump. With 2 jumps, e = 0.75 gives u =
            // 1.5 and f = 0.5, the top of the second hop; at e = 0.5, f is 0 and the path touches
            // down.
            float f = u - std::floor(u);
            // The factor 4 brings the peak of f * (1 - f), which is 0.25, up to 1, so the height
            // is power_ itself.
            v.y += power_ * 4.0f * f * (1.0f - f);
        }
        Write(t_, p_, v);
    }

private:
    Transform& t_;
    Prop p_;
    Vector3 end_, from_, to_;
    float power_;
    int jumps_;
};

// What a punch or shake offsets: a local vector, or the local rotation by Euler degrees.
enum class Target : uint8_t { LocalPosition, LocalScale, LocalRotation };

// Applies an offset of the value taken at the start; zero gives the start exactly.
class OffsetDriver : public Driver {
public:
    OffsetDriver(Transform& t, Target target) : t_(t), target_(target) {}
    // The relative flag is ignored because the result is an offset from the start either way.
    void Start(bool) override {
        fromV_ = target_ == Target::LocalScale ? t_.localScale() : t_.localPosition();
        fromQ_ = t_.localRotation();
    }
    // Writes the whole value from the stored start, not from the current one. Offsets therefore
    // don't add up from frame to frame, but anything else that moves the same property meanwhile
    // is overwritten, even on an axis whose offset is 0.
    void Apply(float e) override {
        Vector3 o = Offset(e);
        // A zero offset writes the stored value back untouched, so a rotation isn't run through a
        // multiplication that could round it.
        bool none = o.x == 0.0f && o.y == 0.0f && o.z == 0.0f;
        switch (target_) {
            case Target::LocalPosition: t_.SetLocalPosition(none ? fromV_ : fromV_ + o); break;
            case Target::LocalScale: t_.SetLocalScale(none ? fromV_ : fromV_ + o); break;
            case Target::LocalRotation: t_.SetLocalRotation(none ? fromQ_ : fromQ_ * Quaternion::Euler(o)); break;
        }
    }

protected:
    // Must return zero at e = 0 and e = 1; the exact return to the start rests on it.
    virtual Vector3 Offset(float e) const = 0;

private:
    Transform& t_;
    Target target_;
    Vector3 fromV_;
    Quaternion fromQ_;
};

// vibrato counts per second: 10 over 0.5 s makes 5 half-swings. The minimum of 1 matters because
// PunchDriver divides by this number.
int Swings(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// Half-swings of shrinking size: toward the punch, back past the start
// (scaled by elasticity), toward it again, ...
class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(Transform& t, Target target, Vector3 punch, int swings, float elasticity)
        : OffsetDriver(t, target), punch_(punch), swings_(swings), elasticity_(Mathf::Clamp01(elasticity)) {}

protected:
    Vector3 Offset(float e) const override {
        // Written as a negation so that NaN gives no offset as well.
        if (!(e > 0.0f && e < 1.0f)) return {};
        float u = e * static_cast<float>(swings_);
        // The half-swing under way. The cap keeps the index valid should the product round up to
        // swings_.
        int j = std::min(static_cast<int>(u), swings_ - 1);
        float f = u - static_cast<float>(j);
        // Shrinks in equal steps: with 5 half-swings the sizes are 1, 0.8, 0.6, 0.4 and 0.2.
        float size = static_cast<float>(swings_ - j) / static_cast<float>(swings_);
        float side = (j % 2 == 0) ? 1.0f : -elasticity_;
        // The sine is 0 where one half-swing meets the next, so they join without a jump. With 5
        // half-swings and elasticity 1, e = 0.3 gives u = 1.5, j = 1 and f = 0.5: 0.8 of the
        // punch, on the far side of the start.
        return punch_ * (side * size * std::sin(Mathf::PI * f));
    }

private:
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

// Straight lines between random points, the last one the start.
class ShakeDriver final : public OffsetDriver {
public:
    // The points are drawn here, when the tween is made, not in Start. Every loop therefore
    // replays the same shake, and the order in which shakes are created decides which random
    // numbers each one gets.
    ShakeDriver(Transform& t, Target target, Vector3 strength, int jolts, float randomness, bool fadeOut)
        : OffsetDriver(t, target) {
        // Two segments at least, since a single one would run from the start to the start and show
        // nothing.
        int n = std::max(2, jolts);
        randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
        // n segments need n + 1 points. The loop below fills only the inner ones; the first and
        // last keep their default value, no offset.
        points_.resize(static_cast<size_t>(n) + 1);
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < n; ++i) {
            // Half a turn sends each jolt back across the start. With randomness 0 all points lie
            // on one line; with 180 any direction can follow.
            if (i > 1) angle += 180.0f + Random::Range(-randomness, randomness);
            float a = angle * Mathf::Deg2Rad;
            // With 10 segments the fading sizes run from 0.9 at the first point down to 0.1 at the
            // ninth.
            float size = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
            // z shares the cosine with x, so these two axes swing in step while y goes its own
            // way.
            Vector3 dir{std::cos(a), std::sin(a), std::cos(a)};
            points_[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * size;
        }
    }

protected:
    Vector3 Offset(float e) const override {
        if (!(e > 0.0f && e < 1.0f)) return {};
        float u = e * static_cast<float>(points_.size() - 1);
        // Capped at the last segment so that i + 1 stays a valid point. With 10 segments, e = 0.25
        // gives u = 2.5, halfway between points 2 and 3.
        size_t i = std::min(static_cast<size_t>(u), points_.size() - 2);
        return Interpolate(points_[i], points_[i + 1], u - static_cast<float>(i));
    }

private:
    std::vector<Vector3> points_;
};

Handle Punch(Transform& t, Target target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Make(t, std::make_unique<PunchDriver>(t, target, punch, Swings(vibrato, duration), elasticity), duration);
}

Handle Shake(Transform& t, Target target, float duration, Vector3 strength, int vibrato, float randomness,
             bool fadeOut) {
    // Can be 0 for a short shake; the driver raises it to its own minimum.
    int jolts = static_cast<int>(std::lround(static_cast<float>(vibrato) * duration));
    return Make(t, std::make_unique<ShakeDriver>(t, target, strength, jolts, randomness, fadeOut), duration);
}

// Serves scales as well as positions. Components of end outside the axes mask have no effect.
Handle MoveAxes(Transform& t, Prop p, Vector3 end, uint8_t axes, float duration) {
    return Make(t, std::make_unique<VectorDriver>(t, p, end, axes), duration);
}

}  // namespace

Handle Move(Transform& t, Vector3 v, float d) { return MoveAxes(t, Prop::Position, v, kXYZ, d); }
Handle LocalMove(Transform& t, Vector3 v, float d) { return MoveAxes(t, Prop::LocalPosition, v, kXYZ, d); }
Handle MoveX(Transform& t, float x, float d) { return MoveAxes(t, Prop::Position, {x, 0, 0}, kX, d); }
Handle MoveY(Transform& t, float y, float d) { return MoveAxes(t, Prop::Position, {0, y, 0}, kY, d); }
Handle MoveZ(Transform& t, float z, float d) { return MoveAxes(t, Prop::Position, {0, 0, z}, kZ, d); }
Handle LocalMoveX(Transform& t, float x, float d) { return MoveAxes(t, Prop::LocalPosition, {x, 0, 0}, kX, d); }
Handle LocalMoveY(Transform& t, float y, float d) { return MoveAxes(t, Prop::LocalPosition, {0, y, 0}, kY, d); }
Handle LocalMoveZ(Transform& t, float z, float d) { return MoveAxes(t, Prop::LocalPosition, {0, 0, z}, kZ, d); }

Handle Rotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
    return Make(t, std::make_unique<EulerDriver>(t, false, euler, mode), d);
}
Handle LocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
    return Make(t, std::make_unique<EulerDriver>(t, true, euler, mode), d);
}
Handle RotateQuaternion(Transform& t, Quaternion q, float d) {
    return Make(t, std::make_unique<QuaternionDriver>(t, false, q), d);
}
Handle LocalRotateQuaternion(Transform& t, Quaternion q, float d) {
    return Make(t, std::make_unique<QuaternionDriver>(t, true, q), d);
}

// Sets z too, unlike ScaleX and ScaleY, which leave the other axes alone.
Handle Scale(Transform& t, float s, float d) { return MoveAxes(t, Prop::LocalScale, {s, s, s}, kXYZ, d); }
Handle Scale(Transform& t, Vector3 s, float d) { return MoveAxes(t, Prop::LocalScale, s, kXYZ, d); }
Handle ScaleX(Transform& t, float s, float d) { return MoveAxes(t, Prop::LocalScale, {s, 0, 0}, kX, d); }
Handle ScaleY(Transform& t, float s, float d) { return MoveAxes(t, Prop::LocalScale, {0, s, 0}, kY, d); }

Handle Jump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return Make(t, std::make_unique<JumpDriver>(t, false, end, power, jumps), d);
}
Handle LocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return Make(t, std::make_unique<JumpDriver>(t, true, end, power, jumps), d);
}

Handle PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Target::LocalPosition, punch, d, vibrato, elasticity);
}
Handle PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Target::LocalScale, punch, d, vibrato, elasticity);
}
Handle PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Target::LocalRotation, punch, d, vibrato, elasticity);
}

// The single strength leaves z out, so the shake stays in the local x-y plane.
Handle ShakePosition(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalPosition, d, {s, s, 0}, vibrato, randomness, fadeOut);
}
Handle ShakePosition(Transform& t, float d, Vector3 s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalPosition, d, s, vibrato, randomness, fadeOut);
}
Handle ShakeScale(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalScale, d, {s, s, 0}, vibrato, randomness, fadeOut);
}
Handle ShakeScale(Transform& t, float d, Vector3 s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalScale, d, s, vibrato, randomness, fadeOut);
}
// A single strength shakes only the z angle, a roll within the x-y plane.
Handle ShakeRotation(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalRotation, d, {0, 0, s}, vibrato, randomness, fadeOut);
}
Handle ShakeRotation(Transform& t, float d, Vector3 s, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Target::LocalRotation, d, s, vibrato, randomness, fadeOut);
}

}  // namespace engine::tween
