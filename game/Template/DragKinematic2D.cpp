/*
 * Exposes a body reference and a target transform by name, with empty Awake and FixedUpdate
 * overrides.
 */
#include "game/Template/DragKinematic2D.h"

void DragKinematic2D::Awake() {}
void DragKinematic2D::FixedUpdate() {}

void DragKinematic2D::Reflect(engine::TypeInfo<DragKinematic2D>& t) {
    t.Base<engine::Component>();
    t.Field("rb", &DragKinematic2D::rb);
    t.Field("target", &DragKinematic2D::target);
}

ENGINE_REGISTER_TYPE(DragKinematic2D, "DragKinematic2D")
