/*
 * Hands the circle's offset and unscaled radius to the shape sink, which applies the scale, and
 * lists the radius for reflection.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void CircleCollider2D::BuildShapes(detail::ShapeSink& sink) const { sink.AddCircle(offset, radius); }

void CircleCollider2D::Reflect(TypeInfo<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius);
}

ENGINE_REGISTER_TYPE(CircleCollider2D, "CircleCollider2D")

}  // namespace engine
