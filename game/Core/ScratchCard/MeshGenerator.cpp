/*
 * Builds a four-corner quad whose position, texture and colour lists share one order, so the
 * triangle indices fit all three.
 */
#include "game/Core/ScratchCard/MeshGenerator.h"

namespace Vantrel {

std::shared_ptr<engine::Mesh> MeshGenerator::GenerateQuad(engine::Vector3 size, engine::Vector3 offset) {
    auto m = std::make_shared<engine::Mesh>();
    // A size of (10, 10, 0) with offset (5, 5, 0) spans -5 to 5.
    const float z = -offset.z;
    m->vertices = {{-offset.x, size.y - offset.y, z},
                   {size.x - offset.x, size.y - offset.y, z},
                   {size.x - offset.x, -offset.y, z},
                   {-offset.x, -offset.y, z}};
    m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m->colors.assign(4, engine::Color::white());
    m->triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

}  // namespace Vantrel
