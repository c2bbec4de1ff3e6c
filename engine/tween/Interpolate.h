#pragma once
// Interpolation that lands exactly on both ends (e = 0 gives a, e = 1 gives
// b) and keeps going past them for overshooting eases.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::tween::detail {

inline float Interpolate(float a, float b, float e) { return a * (1.0f - e) + b * e; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float e) { return a * (1.0f - e) + b * e; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float e) { return a * (1.0f - e) + b * e; }
inline engine::Color Interpolate(const engine::Color& a, const engine::Color& b, float e) {
    return a * (1.0f - e) + b * e;
}

// Spherical interpolation along the shorter arc, not clamped to 0…1.
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float e) {
    if (e == 0.0f) return a;
    if (e == 1.0f) return b;
    float d = Quaternion::Dot(a, b);
    Quaternion c = b;
    if (d < 0.0f) {
        c = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - e, wc = e;
    if (d < 0.9995f) {
        float th = std::acos(d);
        float s = std::sin(th);
        wa = std::sin(wa * th) / s;
        wc = std::sin(wc * th) / s;
    }
    return Quaternion{a.x * wa + c.x * wc, a.y * wa + c.y * wc, a.z * wa + c.z * wc, a.w * wa + c.w * wc}
        .normalized();
}

inline float Offset(float a, float by) { return a + by; }
inline Vector2 Offset(Vector2 a, Vector2 by) { return a + by; }
inline Vector3 Offset(Vector3 a, Vector3 by) { return a + by; }
inline engine::Color Offset(const engine::Color& a, const engine::Color& by) { return a + by; }
inline Quaternion Offset(const Quaternion& a, const Quaternion& by) { return (a * by).normalized(); }

}  // namespace engine::tween::detail
