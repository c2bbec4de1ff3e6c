/*
 * Splits outlines of any shape into convex counter-clockwise pieces small enough for a Box2D
 * polygon. BuildShapes shifts each path by the offset and passes it to ConvexPieces, which drops
 * repeated points and fixes the winding. A convex outline is then only fanned; a concave one is
 * cut into triangles that are merged again. The setters change nothing but paths, and ShapeChanged
 * notices by comparing with the last build.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

using Poly = std::vector<Vector2>;
constexpr size_t kMaxPiece = b2_maxPolygonVertices;

// Twice the signed area of triangle o, a, b: positive for a left turn, negative for a right one.
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const Poly& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return 0.5f * a;
}

// Tolerance for "on a line", relative to the lengths involved.
bool Flat(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs(Cross(a, b, c)) <= 1e-6f * ((b - a).magnitude() * (c - b).magnitude()) + 1e-12f;
}

bool IsConvex(const Poly& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0 && !Flat(p[i], p[(i + 1) % n], p[(i + 2) % n]))
            return false;
    return true;
}

// Points on the border count as inside. In the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), the corner
// (1,1) lies on the long side of the ear at (0,0) and so blocks it.
bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<Poly> Triangulate(const Poly& p) {
    std::vector<Poly> tris;
    std::vector<size_t> idx(p.size());
    std::iota(idx.begin(), idx.end(), size_t(0));
    // Each round removes one vertex or returns, so the loop ends; n points give at most n - 2
    // triangles.
    while (idx.size() > 3) {
        size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            Vector2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
            if (Flat(a, b, c)) {   // a point on a straight stretch holds no area
                idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (Cross(a, b, c) < 0) continue;
            bool blocked = false;
            for (size_t j = 0; j < m && !blocked; ++j) {
                Vector2 q = p[idx[j]];
                // A vertex at the same place as a corner would count as inside and block the ear,
                // so corners are skipped by value too.
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m || q == a || q == b || q == c) continue;
                blocked = InTriangle(q, a, b, c);
            }
            if (blocked) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return tris;   // not a simple polygon: keep what was found
    }
    if (idx.size() == 3 && !Flat(p[idx[0]], p[idx[1]], p[idx[2]])) tris.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return tris;
}

// Joins two pieces that share an edge when the result stays convex and small enough.
bool Merge(const Poly& a, const Poly& b, Poly& out) {
    // The shared edge's two points count once: with a limit of 8, pieces of 5 and 5 fit, while 6
    // and 5 would make 9.
    if (a.size() + b.size() - 2 > kMaxPiece) return false;
    size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        Vector2 u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so the shared edge is reversed in b. Exact
            // comparison works because the pieces copy the same input points.
            if (!(b[j] == v && b[(j + 1) % nb] == u)) continue;
            out.clear();
            for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);   // v … u
            for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);        // b's far side
            return IsConvex(out);
        }
    }
    return false;
}

std::vector<Poly> FanSplit(const Poly& p) {
    if (p.size() <= kMaxPiece) return {p};
    std::vector<Poly> out;
    for (size_t start = 1; start + 1 < p.size();) {
        // The next run starts on this one's last point, so the pieces meet without a gap. With a
        // limit of 8, ten points give p[0] to p[7], then p[0], p[7], p[8], p[9].
        size_t end = std::min(start + kMaxPiece - 2, p.size() - 1);
        Poly piece{p[0]};
        piece.insert(piece.end(), p.begin() + static_cast<std::ptrdiff_t>(start),
                     p.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        out.push_back(std::move(piece));
        start = end;
    }
    return out;
}

}  // namespace

std::vector<std::vector<Vector2>> PolygonCollider2D::ConvexPieces(const std::vector<Vector2>& path) {
    Poly p;
    for (Vector2 v : path)
        if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-12f) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
    if (p.size() < 3) return {};
    // Too few distinct points or almost no area yields no pieces, so such a path adds no shape.
    float area = SignedArea(p);
    if (std::fabs(area) <= 1e-10f) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) return FanSplit(p);

    std::vector<Poly> pieces = Triangulate(p);
    // Starts over after each join, as erasing shifts the indices, and stops when no pair fits. The
    // L described at InTriangle goes from four triangles to two four-point pieces.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Poly joined;
                if (Merge(pieces[i], pieces[j], joined)) {
                    pieces[i] = std::move(joined);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    return pieces;
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    // Static, so the returned reference stays valid when there are no paths.
    static const std::vector<Vector2> none;
    return paths.empty() ? none : paths.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> pts) {
    if (paths.empty()) paths.emplace_back();
    paths.front() = std::move(pts);
}

void PolygonCollider2D::SetPathCount(int n) { paths.resize(static_cast<size_t>(std::max(n, 0))); }

void PolygonCollider2D::SetPath(int i, std::vector<Vector2> pts) {
    if (i < 0) return;
    // Paths created to fill a gap are empty and build no shape.
    if (static_cast<size_t>(i) >= paths.size()) paths.resize(static_cast<size_t>(i) + 1);
    paths[static_cast<size_t>(i)] = std::move(pts);
}

void PolygonCollider2D::BuildShapes(detail::ShapeSink& sink) const {
    for (const auto& path : paths) {
        Poly shifted = path;
        for (Vector2& v : shifted) v += offset;
        for (const Poly& piece : ConvexPieces(shifted)) sink.AddConvex(piece.data(), static_cast<int>(piece.size()));
    }
}

void PolygonCollider2D::Reflect(TypeInfo<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("paths", &PolygonCollider2D::paths);
    // "points": the first path, as scenes usually give a single outline.
    FieldInfo points;
    // Has no storage of its own: reading replaces the first path and leaves the others alone.
    points.name = "points";
    points.kind = "Vector2[]";
    points.read = [](void* self, const Json& v, ReadContext& ctx) {
        std::vector<Vector2> pts;
        FieldCodec<std::vector<Vector2>>::Read(pts, v, ctx);
        static_cast<PolygonCollider2D*>(self)->SetPoints(std::move(pts));
    };
    points.write = [](const void* self, WriteContext& ctx) {
        return FieldCodec<std::vector<Vector2>>::Write(static_cast<const PolygonCollider2D*>(self)->points(), ctx);
    };
    t.desc().fields.push_back(std::move(points));
}

ENGINE_REGISTER_TYPE(PolygonCollider2D, "PolygonCollider2D")

}  // namespace engine
