#pragma once
// Tweens of a transform: position, rotation, scale, jumps, punches and
// shakes. Each has the transform as its target (Kill(transform) ends it, and
// it dies with the transform's object).
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

enum class RotateMode : uint8_t {
    Fast,            // the shortest way to the given angles
    FastBeyond360,   // turns through the full difference given (0 → 360 is a whole turn)
};

// Positions. The axis forms change only that axis and leave the others to
// whatever else moves them.
Handle Move(Transform& t, Vector3 endValue, float duration);
Handle LocalMove(Transform& t, Vector3 endValue, float duration);
Handle MoveX(Transform& t, float endValue, float duration);
Handle MoveY(Transform& t, float endValue, float duration);
Handle MoveZ(Transform& t, float endValue, float duration);
Handle LocalMoveX(Transform& t, float endValue, float duration);
Handle LocalMoveY(Transform& t, float endValue, float duration);
Handle LocalMoveZ(Transform& t, float endValue, float duration);

// Rotations to Euler angles in degrees (relative: by those angles).
Handle Rotate(Transform& t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Handle LocalRotate(Transform& t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// To a rotation, along the shorter arc.
Handle RotateQuaternion(Transform& t, Quaternion endValue, float duration);
Handle LocalRotateQuaternion(Transform& t, Quaternion endValue, float duration);

// Local scale.
Handle Scale(Transform& t, float endValue, float duration);
Handle Scale(Transform& t, Vector3 endValue, float duration);
Handle ScaleX(Transform& t, float endValue, float duration);
Handle ScaleY(Transform& t, float endValue, float duration);

// Hops up by jumpPower (world y) numJumps times while travelling to endValue;
// lands exactly there.
Handle Jump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration);
Handle LocalJump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration);

// A blow toward `punch` (an offset of the local value) that swings back and
// forth and settles exactly at the start. vibrato: swings per second;
// elasticity 0…1: how far the swings pass the start on the way back.
Handle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Handle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Handle PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Random jolts of the local value, ending exactly at the start. strength:
// largest offset per axis (a float shakes x and y for positions and scales,
// z for rotations); vibrato: jolts per second; randomness 0…180: degrees by
// which each jolt may turn away from straight back; fadeOut: jolts shrink
// toward the end. Draws from engine::Random, so a seeded run repeats.
Handle ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
Handle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
Handle ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                  bool fadeOut = true);
Handle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                  bool fadeOut = true);
Handle ShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
Handle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);

}  // namespace engine::tween
