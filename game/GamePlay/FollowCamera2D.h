#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// On the camera: trails one target while the player drags it (smoothed or
// at a fixed speed, per axis, optionally inside bounds) and glides back to
// a rest marker. Disabling the component pauses the follow.
class FollowCamera2D : public engine::Component {
public:
    float camSpeed = 0.0f;                 // units per second when smoothTime <= 0
    engine::Ref<engine::GameObject> initPos;   // rest marker for BackInitPos
    bool follow = false;
    bool moveX = false;
    bool moveY = false;
    engine::Vector2 offset;
    float smoothTime = 0.0f;
    bool useBounds = false;
    engine::Vector2 minBounds;
    engine::Vector2 maxBounds;
    engine::Vector3 _velocity;

    // Kills the camera's moves, takes the target (none allowed) and the
    // follow switch; snaps onto the target when following one.
    void SetTarget(engine::Ref<engine::GameObject> newTarget, bool enableFollow);
    // Jumps to the follow point at once (clamped, z kept). Nothing without a target.
    void SnapToTarget();
    // Glides to the rest marker over 0.35 s; ignored while such a glide runs.
    void BackInitPos();
    // Drops the target, glides home and tweens the main camera's size to `size`.
    void FullView(int size);

    const engine::Ref<engine::GameObject>& target() const { return target_; }
    bool isBackingInit() const { return isBackingInit_; }

    void LateUpdate() override;

    static void Reflect(engine::TypeInfo<FollowCamera2D>& t);

    static constexpr float kBackInitDuration = 0.35f;
    static constexpr float kFullViewDuration = 0.35f;

private:
    // The follow point: the target's x/y plus offset on the followed axes,
    // the camera's own coordinate elsewhere.
    engine::Vector3 DesiredPoint() const;
    engine::Vector3 Clamped(engine::Vector3 p) const;

    engine::Ref<engine::GameObject> target_;
    bool isBackingInit_ = false;
};
