#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/draw/Mesh.h"

namespace Vantrel {

// Meshes the scratch card draws with.
class MeshGenerator {
public:
    MeshGenerator() = delete;

    // A rectangle of `size` whose (0, 0) corner sits at -offset: corners
    // upper-left, upper-right, lower-right, lower-left at z = -offset.z,
    // texture coordinates (0, 1), (1, 1), (1, 0), (0, 0), white, triangles
    // (0, 1, 2) and (2, 3, 0).
    static std::shared_ptr<engine::Mesh> GenerateQuad(engine::Vector3 size, engine::Vector3 offset);
};

}  // namespace Vantrel
