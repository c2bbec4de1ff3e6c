/*
 * Registers the component with the engine's reflection under the string SpawnMoveUI, exposing five
 * data members by pointer-to-member, while both lifecycle hooks have empty bodies and leave those
 * values untouched.
 */
#include "game/Template/SpawnMoveUI.h"

void SpawnMoveUI::Awake() {}
void SpawnMoveUI::OnEnable() {}

void SpawnMoveUI::Reflect(engine::TypeInfo<SpawnMoveUI>& t) {
    t.Base<engine::Component>();
    t.Field("offset", &SpawnMoveUI::offset);
    t.Field("animationDuration", &SpawnMoveUI::animationDuration);
    t.Field("animationEase", &SpawnMoveUI::animationEase);
    t.Field("rectTransform", &SpawnMoveUI::rectTransform);
    t.Field("originalPosition", &SpawnMoveUI::originalPosition);
}

ENGINE_REGISTER_TYPE(SpawnMoveUI, "SpawnMoveUI")
