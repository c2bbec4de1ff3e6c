/*
 * Exposes a single object reference by name and overrides the mouse-down hook with an empty body.
 */
#include "game/Template/DirtyRodTutorialDestroyer.h"

void DirtyRodTutorialDestroyer::OnMouseDown() {}

void DirtyRodTutorialDestroyer::Reflect(engine::TypeInfo<DirtyRodTutorialDestroyer>& t) {
    t.Base<engine::Component>();
    t.Field("TutorialThumb", &DirtyRodTutorialDestroyer::TutorialThumb);
}

ENGINE_REGISTER_TYPE(DirtyRodTutorialDestroyer, "DirtyRodTutorialDestroyer")
