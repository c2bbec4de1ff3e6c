#pragma once
// A mesh on an object (MeshFilter) and its renderer (MeshRenderer), which
// draws it through the object's transform with sharedMaterial.
#include <memory>

#include "engine/draw/Renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own copy of the shared mesh, made on first use.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m);

    static void Reflect(TypeInfo<MeshFilter>& t);

private:
    std::shared_ptr<Mesh> instance_;
};

class MeshRenderer : public Renderer {
public:
    // The mesh's box through the transform (all eight corners).
    Bounds bounds() const override;
    bool BuildMesh(Mesh& out) const override;

    static void Reflect(TypeInfo<MeshRenderer>& t);
};

}  // namespace engine
