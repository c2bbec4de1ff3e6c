/*
 * Converts world points and rays into pixel positions on the surface picture.
 */
#include "game/Core/ScratchCard/ScratchMapping.h"

namespace Vantrel {

using engine::Vector2;
using engine::Vector3;

Vector2 ScratchMapping::Flat(const engine::Transform& surface, Vector3 world, Vector2 boundsSize, Vector2 imageSize) {
    const Vector3 local = surface.InverseTransformPoint(world);
    const Vector3 l = surface.lossyScale();
    // The inverse transform removed the scale, so it is multiplied back before comparing with the
    // bounds. With p = 0.25, scale 2, bounds 4 and a 200 pixel image, the result is (0.5 + 2) *
    // 200 / 4 = 125.
    auto axis = [](float p, float scale, float bounds, float image) {
        return bounds == 0.0f ? 0.0f : (p * scale + bounds / 2.0f) * image / bounds;
    };
    return {axis(local.x, l.x, boundsSize.x, imageSize.x), axis(local.y, l.y, boundsSize.y, imageSize.y)};
}

Vector2 ScratchMapping::Along(const engine::Transform& surface, engine::Ray ray, const Triangle& triangle,
                              Vector2 imageSize) {
    const Vector3 n = surface.forward().normalized();
    const float d = Vector3::Dot(n, ray.direction);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (engine::Mathf::Approximately(d, 0.0f)) return {};
    const float t = (Vector3::Dot(n, surface.position()) - Vector3::Dot(n, ray.origin)) / d;
    if (t <= 0.0f) return {};
    const Vector2 uv = triangle.GetUV(surface.InverseTransformPoint(ray.GetPoint(t)));
    return {uv.x * imageSize.x, uv.y * imageSize.y};
}

}  // namespace Vantrel
