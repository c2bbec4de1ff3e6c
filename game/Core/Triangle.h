#pragma once
#include "engine/core/Math.h"

// Three corners of a surface in its local space with their texture
// coordinates; maps a local point on the surface to texture space.
struct Triangle {
    engine::Vector3 a, b, c;
    engine::Vector2 uva, uvb, uvc;

    Triangle() = default;
    Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector2 uva, engine::Vector2 uvb,
             engine::Vector2 uvc);

    // Barycentric interpolation of the corner coordinates; points outside the
    // triangle extrapolate linearly. (0, 0) when the corners are collinear.
    engine::Vector2 GetUV(engine::Vector3 p) const;
};
