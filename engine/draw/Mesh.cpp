/*
 * Measures, checks and fills triangle meshes, and builds them out of quads and triangles.
 * MeshBuilder appends positions, texture coordinates and colours in step, so its three vertex
 * arrays stay equally long, and shifts each shape's indices by the number of vertices already
 * there. The simpler AddQuad overloads feed the one taking four colours; Build, BuildShared and
 * both static Quad helpers end in BuildInto, which copies the arrays into a Mesh.
 */
#include "engine/draw/Mesh.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts from a zero-size box on the first vertex, so the origin is not drawn in: vertices at
    // x = 5 and x = 7 give 5 to 7.
    Bounds b(vertices[0], Vector3::zero());
    for (auto& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::SetUVs(int channel, std::vector<Vector2> t) {
    if (channel != 0) throw std::invalid_argument("only texture coordinate channel 0 exists");
    uv = std::move(t);
}

void Mesh::SetTriangles(std::vector<int> t, int submesh) {
    if (submesh != 0) throw std::invalid_argument("only submesh 0 exists");
    triangles = std::move(t);
}

// Returns the first problem found. Empty colours or texture coordinates pass, since they stand for
// defaults, and so does a mesh with no triangles.
std::string Mesh::Validate() const {
    if (triangles.size() % 3 != 0) return "the triangle list is not a multiple of 3";
    if (!colors.empty() && colors.size() != vertices.size()) return "colours and vertices differ in count";
    if (!uv.empty() && uv.size() != vertices.size()) return "texture coordinates and vertices differ in count";
    // Indices are signed, so both ends are tested: with 4 vertices, 0 to 3 pass while -1 and 4 are
    // reported.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) return Format("triangle index {0} out of range", i);
    return {};
}

MeshBuilder& MeshBuilder::AddQuad(Rect r, Rect t, Color color, float z) {
    const Vector3 corners[4] = {{r.xMin(), r.yMax(), z}, {r.xMax(), r.yMax(), z}, {r.xMax(), r.yMin(), z},
                                {r.xMin(), r.yMin(), z}};
    const Vector2 uvs[4] = {{t.xMin(), t.yMax()}, {t.xMax(), t.yMax()}, {t.xMax(), t.yMin()}, {t.xMin(), t.yMin()}};
    return AddQuad(corners, uvs, color);
}

MeshBuilder& MeshBuilder::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    const Color colors[4] = {color, color, color, color};
    return AddQuad(corners, uvs, colors);
}

MeshBuilder& MeshBuilder::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]) {
    // Must be read before the vertices go in. A second quad finds base 4 and gets the indices 4,
    // 5, 6, 6, 7, 4.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(corners[i]);
        uv_.push_back(uvs[i]);
        colors_.push_back(colors[i]);
    }
    for (int i : {0, 1, 2, 2, 3, 0}) triangles_.push_back(base + i);
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc,
                                      Color color) {
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    uv_.insert(uv_.end(), {ua, ub, uc});
    colors_.insert(colors_.end(), {color, color, color});
    for (int i = 0; i < 3; ++i) triangles_.push_back(base + i);
    return *this;
}

// All four go together: the next base comes from vertices_, so leftover indices or colours would
// no longer match it.
void MeshBuilder::Clear() {
    vertices_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
}

// Copies rather than moves, so the builder keeps its shapes and can grow and build again.
void MeshBuilder::BuildInto(Mesh& mesh) const {
    mesh.vertices = vertices_;
    mesh.colors = colors_;
    mesh.uv = uv_;
    mesh.triangles = triangles_;
}

Mesh MeshBuilder::Build() const {
    Mesh m;
    BuildInto(m);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::BuildShared() const {
    auto m = std::make_shared<Mesh>();
    BuildInto(*m);
    return m;
}

Mesh MeshBuilder::Quad(Vector3 size, Vector3 o) {
    // A size of (2, 2) with offset (1, 1) spans -1 to 1 on both axes. size.z is not used.
    const Vector3 corners[4] = {{-o.x, size.y - o.y, -o.z}, {size.x - o.x, size.y - o.y, -o.z},
                                {size.x - o.x, -o.y, -o.z}, {-o.x, -o.y, -o.z}};
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    MeshBuilder b;
    b.AddQuad(corners, uvs);
    return b.Build();
}

Mesh MeshBuilder::Quad(Rect rect, Rect uvRect) {
    MeshBuilder b;
    b.AddQuad(rect, uvRect);
    return b.Build();
}

}  // namespace engine
