#pragma once
// A polyline of positions (world space, or the object's local space when
// useWorldSpace is off), its width and colour going from start to end
// along its length.
#include <vector>

#include "engine/draw/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are (0, 0, 0).
    void SetPositionCount(int n);
    // std::out_of_range outside 0…positionCount-1.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Both colours at once.
    void SetColor(Color c) { startColor = endColor = c; }

    Vector3 WorldPosition(int index) const;
    Bounds bounds() const override;
    // One quad per segment, across the line in the xy plane.
    bool BuildMesh(Mesh& out) const override;

    static void Reflect(TypeInfo<LineRenderer>& t);

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
