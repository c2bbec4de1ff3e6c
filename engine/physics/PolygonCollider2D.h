#pragma once
// Each path is a simple polygon (convex or not, either winding) in the
// transform's local space; paths are separate solids (a path inside another
// does not cut a hole). Concave paths are split into convex pieces.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    // A unit square until set.
    std::vector<std::vector<Vector2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

    // The first path.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> pts);
    int pathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int n);
    const std::vector<Vector2>& GetPath(int i) const { return paths.at(static_cast<size_t>(i)); }
    void SetPath(int i, std::vector<Vector2> pts);

    // Convex pieces of a simple polygon, each of 3 to 8 points, counter-clockwise.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& path);

    static void Reflect(TypeInfo<PolygonCollider2D>& t);

protected:
    void BuildShapes(detail::ShapeSink& sink) const override;
    bool ShapeChanged() const override { return paths != builtPaths_; }
    void KeepShape() override { builtPaths_ = paths; }

private:
    std::vector<std::vector<Vector2>> builtPaths_;
};

}  // namespace engine
