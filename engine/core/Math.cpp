/*
 * Implements the longer vector, quaternion, damping and bounds routines declared in Math.h. They
 * work on values and keep no state between calls; the damping functions leave theirs in the
 * caller's velocity, which must be passed back on the next step. Rotations are built from
 * AngleAxis and combined by the quaternion product, and eulerAngles takes them apart again.
 * Small-length checks and clamps before acos and asin keep divisions and rounding from producing
 * NaN.
 */
#include "engine/core/Math.h"

namespace engine {

// Moves one time step and updates velocity for the next. From 0 to 10 with velocity 0, smoothTime
// 1 and deltaTime 0.5: omega is 2, x is 1, e about 0.368, so the result is about 2.63 and velocity
// about 7.37.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: at x = 1 it gives 0.3683 against 0.3679.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance the spring sees. With maxSpeed 5 and smoothTime 1, a
    // target 20 away is treated as 5 away; an infinite maxSpeed changes nothing.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Compares with the caller's target, not the shortened one. Going from 0 to 10, a result of
    // 10.2 makes both sides true and snaps to 10 with velocity 0. The deltaTime test avoids 0 / 0.
    if ((original - current > 0.0f) == (out > original)) {  // no overshoot
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

// Steps at most maxDelta along the straight line and lands exactly on the target when it is within
// reach. From (0, 0) to (3, 4) with maxDelta 2 the distance is 5 and the result (1.2, 1.6).
Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return cur + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 a, Vector2 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; hence
    // the clamp.
    return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    // The sign of the 2D cross product: right to up gives +90, up to right -90. Exactly opposite
    // vectors give a cross product of 0 and so +180.
    float s = (a.x * b.y - a.y * b.x) >= 0 ? 1.0f : -1.0f;
    return Angle(a, b) * s;
}

Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return cur + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 original = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Shortens the whole vector instead of each component, so the direction of travel is kept. The
    // square root is taken only when the limit applies.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 out = target + (change + temp) * e;
    // A positive dot means the result lies beyond the target as seen from the start: from 0 to 10,
    // a result of 10.2 gives 10 * 0.2 = 2.
    if (Dot(original - current, out - original) > 0.0f) {  // overshot
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : Vector3{};
    }
    return out;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// Uses half the angle, as unit quaternions do: 90 degrees about z gives (0, 0, 0.7071, 0.7071).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, Vector3::right());
    Quaternion qy = AngleAxis(ey, Vector3::up());
    Quaternion qz = AngleAxis(ez, Vector3::forward());
    // The rightmost factor acts first, so swapping factors changes the rotation and breaks
    // eulerAngles.
    return qy * qx * qz;
}

// Brings an angle into [0, 360): -90 becomes 270. Values within 0.0001 below 360 become 0, so a
// tiny negative rounding error does not read as almost a full turn.
static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() above (order z, x, y).
    float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Above about 89.74 degrees of x, the y and z turns share nearly one axis and cannot be told
    // apart, so the whole turn goes to y and z is set to 0.
    if (std::fabs(sinx) >= 0.99999f) {  // gimbal lock
        ex = std::copysign(Mathf::PI / 2, sinx);
        ey = 2.0f * std::atan2(y, w);
        ez = 0.0f;
    } else {
        ex = std::asin(Mathf::Clamp(sinx, -1.0f, 1.0f));
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// Not commutative: (a * b) * v turns v by b first, then by a.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates v with two cross products instead of two quaternion products; this form needs a unit
// quaternion. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.4142, 0) and the sum is (0, 1,
// 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping b when the dot is negative takes the shorter way.
    float s = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                 a.w + (b.w * s - a.w) * t};
    return r.normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b0, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = b0;
    float d = Dot(a, b);
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // Here sin(th) nears 0 and the weights below would lose precision. At so small an angle the
    // normalised linear blend is nearly the same.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float th = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

// The absolute value makes q and -q count as equal. Rotations closer than about 0.16 degrees
// return exactly 0, which RotateTowards relies on to finish.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The fraction of the arc covered by this step: 30 of 90 degrees gives t = 1/3. Slerp clamps a
    // negative step to 0, so it stays at from.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

// Edges count as inside on both sides, unlike Rect::Contains.
bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// Works on corners, then converts back to centre and half size. An x range of -1 to 1 grown to
// include 3 gets centre 1 and extent 2.
void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// Two opposite corners are enough because both boxes are axis-aligned.
void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
