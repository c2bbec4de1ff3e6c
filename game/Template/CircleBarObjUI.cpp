/*
 * Describes the component's two image references to the reflection system and registers the type
 * under a string name.
 */
#include "game/Template/CircleBarObjUI.h"


void CircleBarObjUI::Reflect(engine::TypeInfo<CircleBarObjUI>& t) {
    t.Base<engine::Component>();
    t.Field("unCompletedImage", &CircleBarObjUI::unCompletedImage);
    t.Field("completedImage", &CircleBarObjUI::completedImage);
}

ENGINE_REGISTER_TYPE(CircleBarObjUI, "CircleBarObjUI")
