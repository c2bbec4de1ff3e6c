#pragma once
// Triangle meshes: positions, vertex colours, texture coordinates and a
// triangle index list (three indices per triangle, any winding).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Color> colors;      // empty: every vertex white
    std::vector<Vector2> uv;        // empty: every vertex (0, 0)
    std::vector<int> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear();
    // Of the vertices, in the mesh's own space.
    Bounds bounds() const;

    void SetVertices(std::vector<Vector3> v) { vertices = std::move(v); }
    void SetColors(std::vector<Color> c) { colors = std::move(c); }
    void SetUVs(int channel, std::vector<Vector2> t);   // channel 0 only
    void SetTriangles(std::vector<int> t, int submesh = 0);
    // Empty when the mesh can be drawn, else what is wrong with it.
    std::string Validate() const;
};

// Builds meshes out of quads and triangles. A quad is four vertices in the
// order upper-left, upper-right, lower-right, lower-left, with triangles
// (0, 1, 2) and (2, 3, 0).
class MeshBuilder {
public:
    // A rectangle in the xy plane at depth z; uvRect maps onto it (lower-left
    // of the rectangle takes uvRect's lower-left).
    MeshBuilder& AddQuad(Rect rect, Rect uvRect = {0, 0, 1, 1}, Color color = Color::white(), float z = 0);
    // Corners in quad order with their texture coordinates.
    MeshBuilder& AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color = Color::white());
    MeshBuilder& AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]);
    MeshBuilder& AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc,
                             Color color = Color::white());
    void Clear();
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

    // Replaces the contents of `mesh`.
    void BuildInto(Mesh& mesh) const;
    Mesh Build() const;
    std::shared_ptr<Mesh> BuildShared() const;

    // A rectangle of `size` with its corner (0, 0) moved to -offset:
    // corners (-ox, sy - oy), (sx - ox, sy - oy), (sx - ox, -oy), (-ox, -oy), z = -oz.
    static Mesh Quad(Vector3 size, Vector3 offset);
    static Mesh Quad(Rect rect, Rect uvRect = {0, 0, 1, 1});

private:
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

}  // namespace engine
