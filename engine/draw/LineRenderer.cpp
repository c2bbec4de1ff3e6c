// g++ 12 reports a false -Wrestrict inside std::string concatenation when
// the vector field reader is inlined at -O2 (positions is a vector field).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include "engine/draw/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {

LineRenderer::LineRenderer() { sharedMaterial = SpriteRenderer::DefaultMaterial(); }

// A negative count empties the line. Shrinking drops positions from the end, and growing keeps the
// existing ones.
void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range(
            Format("LineRenderer.SetPosition: index {0} out of range (count {1})", index, positionCount()));
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range(
            Format("LineRenderer.GetPosition: index {0} out of range (count {1})", index, positionCount()));
    return positions_[static_cast<size_t>(index)];
}

// A bad index throws from GetPosition before the transform is used.
Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    // Starts as a point at the first position, not at the origin, which would otherwise be pulled
    // into the box.
    Bounds b(WorldPosition(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // Width runs between the two ends, so the larger one bounds the whole line. Widths 2 and 4
    // with multiplier 0.5 give half = 1. Only x and y grow, because the quads are widened in the
    // xy plane.
    float half = std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier) * 0.5f;
    b.extents = b.extents + Vector3{half, half, 0};
    return b;
}

// Returns false, with out left empty, for fewer than two points or when no segment has a direction
// in the xy plane.
bool LineRenderer::BuildMesh(Mesh& out) const {
    out.Clear();
    int n = positionCount();
    if (n < 2) return false;
    std::vector<Vector3> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) pts.push_back(WorldPosition(i));
    // The closing segment counts towards the length, so the end width and colour are reached back
    // at the first point.
    if (loop) pts.push_back(pts.front());
    std::vector<float> along(pts.size(), 0.0f);
    // Distance travelled up to each point, z included. Points (0,0,0), (3,0,0), (3,1,0) give 0, 3,
    // 4, so the middle one sits at t = 0.75.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
    const float total = along.back();
    MeshBuilder b;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector3 d = pts[i + 1] - pts[i];
        Vector2 dir = Vector2{d.x, d.y}.normalized();
        // A repeated point or a step purely along z has no direction in the plane, hence no side
        // to widen towards.
        if (dir == Vector2{}) continue;
        // The direction turned a quarter turn counterclockwise: (1, 0) gives (0, 1). The v = 1
        // edge therefore lies left of travel when the width is positive.
        const Vector3 side{-dir.y, dir.x, 0};
        float t0 = total > 0 ? along[i] / total : 0.0f, t1 = total > 0 ? along[i + 1] / total : 1.0f;
        float w0 = Mathf::LerpUnclamped(startWidth, endWidth, t0) * widthMultiplier * 0.5f;
        float w1 = Mathf::LerpUnclamped(startWidth, endWidth, t1) * widthMultiplier * 0.5f;
        Color c0 = Color::Lerp(startColor, endColor, t0), c1 = Color::Lerp(startColor, endColor, t1);
        // Start left, end left, end right, start right; uvs and colors must keep this same order.
        const Vector3 corners[4] = {pts[i] + side * w0, pts[i + 1] + side * w1, pts[i + 1] - side * w1, pts[i] - side * w0};
        const Vector2 uvs[4] = {{t0, 1}, {t1, 1}, {t1, 0}, {t0, 0}};
        const Color colors[4] = {c0, c1, c1, c0};
        b.AddQuad(corners, uvs, colors);
    }
    b.BuildInto(out);
    return !out.triangles.empty();
}

void LineRenderer::Reflect(TypeInfo<LineRenderer>& t) {
    t.Base<Renderer>();
    // Binds the private vector itself, so access through this field bypasses the index checks in
    // SetPosition.
    t.Field("positions", &LineRenderer::positions_);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("loop", &LineRenderer::loop);
}
ENGINE_REGISTER_TYPE(LineRenderer, "LineRenderer")

}  // namespace engine
