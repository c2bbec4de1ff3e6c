/*
 * Registers the bar component by name and exposes its single image reference to reflection.
 */
#include "game/Template/HorizontalBarObjUI.h"


void HorizontalBarObjUI::Reflect(engine::TypeInfo<HorizontalBarObjUI>& t) {
    t.Base<engine::Component>();
    t.Field("fillBarImage", &HorizontalBarObjUI::fillBarImage);
}

ENGINE_REGISTER_TYPE(HorizontalBarObjUI, "HorizontalBarObjUI")
