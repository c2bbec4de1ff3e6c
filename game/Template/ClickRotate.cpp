/*
 * Provides empty input and frame hooks for the component and describes its rotation data to the
 * reflection system. The mouse hooks leave isClicked as it was.
 */
#include "game/Template/ClickRotate.h"

void ClickRotate::EnableInputEnabled() {}
void ClickRotate::Start() {}
void ClickRotate::OnMouseDown() {}
void ClickRotate::OnMouseUp() {}
void ClickRotate::Update() {}

void ClickRotate::Reflect(engine::TypeInfo<ClickRotate>& t) {
    t.Base<engine::Component>();
    t.Field("targetRotation", &ClickRotate::targetRotation);
    t.Field("rotationSpeed", &ClickRotate::rotationSpeed);
    t.Field("originalRotation", &ClickRotate::originalRotation);
    t.Field("targetQuaternion", &ClickRotate::targetQuaternion);
    t.Field("isClicked", &ClickRotate::isClicked);
    t.Field("delayToEnableInputAgain", &ClickRotate::delayToEnableInputAgain);
    t.Field("_scratchCard", &ClickRotate::_scratchCard);
    // Listed by name in addition to being a C++ method; the engine hooks are not in this table.
    t.Method("EnableInputEnabled", &ClickRotate::EnableInputEnabled);
}

ENGINE_REGISTER_TYPE(ClickRotate, "ClickRotate")
