/*
 * Exposes an object reference and a box collider by name, with an empty mouse hook.
 */
#include "game/Template/DirtyGrill.h"

void DirtyGrill::OnMouseDown() {}

void DirtyGrill::Reflect(engine::TypeInfo<DirtyGrill>& t) {
    t.Base<engine::Component>();
    t.Field("TutorialThumb", &DirtyGrill::TutorialThumb);
    t.Field("grillCollider", &DirtyGrill::grillCollider);
}

ENGINE_REGISTER_TYPE(DirtyGrill, "DirtyGrill")
