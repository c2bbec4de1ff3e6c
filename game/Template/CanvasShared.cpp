/*
 * Registers the type with two parameterless methods and no fields; both are empty, so calling them
 * loads no scene.
 */
#include "game/Template/CanvasShared.h"

void CanvasShared::LoadMainMenu() {}
void CanvasShared::ResetScene() {}

void CanvasShared::Reflect(engine::TypeInfo<CanvasShared>& t) {
    t.Base<engine::Component>();
    t.Method("LoadMainMenu", &CanvasShared::LoadMainMenu);
    t.Method("ResetScene", &CanvasShared::ResetScene);
}

ENGINE_REGISTER_TYPE(CanvasShared, "CanvasShared")
