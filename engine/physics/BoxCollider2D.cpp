/*
 * Turns the box's size and offset into four corners in the collider's local space and lists the
 * size for reflection.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void BoxCollider2D::BuildShapes(detail::ShapeSink& sink) const {
    // A negative size gives the same box as its positive twin.
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    const Vector2 corners[4] = {offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                                offset + Vector2{-hx, hy}};
    sink.AddConvex(corners, 4);
}

void BoxCollider2D::Reflect(TypeInfo<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("size", &BoxCollider2D::size);
}

ENGINE_REGISTER_TYPE(BoxCollider2D, "BoxCollider2D")

}  // namespace engine
