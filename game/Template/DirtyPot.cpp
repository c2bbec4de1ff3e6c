/*
 * Mirrors DirtyGrill in shape, with potCollider as the name of its collider field.
 */
#include "game/Template/DirtyPot.h"

void DirtyPot::OnMouseDown() {}

void DirtyPot::Reflect(engine::TypeInfo<DirtyPot>& t) {
    t.Base<engine::Component>();
    t.Field("TutorialThumb", &DirtyPot::TutorialThumb);
    t.Field("potCollider", &DirtyPot::potCollider);
}

ENGINE_REGISTER_TYPE(DirtyPot, "DirtyPot")
