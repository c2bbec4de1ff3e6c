/*
 * Ignores mouse presses on the grout area and registers its two scene references by name.
 */
#include "game/Template/GroutArea.h"

void GroutArea::OnMouseDown() {}

void GroutArea::Reflect(engine::TypeInfo<GroutArea>& t) {
    t.Base<engine::Component>();
    t.Field("TutorialThumb", &GroutArea::TutorialThumb);
    t.Field("potCollider", &GroutArea::potCollider);
}

ENGINE_REGISTER_TYPE(GroutArea, "GroutArea")
