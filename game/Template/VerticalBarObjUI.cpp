/*
 * Registers a component whose single reflected field is fillBarImage, on top of engine::Component.
 */
#include "game/Template/VerticalBarObjUI.h"


void VerticalBarObjUI::Reflect(engine::TypeInfo<VerticalBarObjUI>& t) {
    t.Base<engine::Component>();
    t.Field("fillBarImage", &VerticalBarObjUI::fillBarImage);
}

ENGINE_REGISTER_TYPE(VerticalBarObjUI, "VerticalBarObjUI")
