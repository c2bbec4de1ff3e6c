/*
 * Registers one float, xPos, with the engine's reflection; waking or enabling leaves it alone.
 */
#include "game/Template/Scene1_Lightning.h"

void Scene1_Lightning::Awake() {}
void Scene1_Lightning::OnEnable() {}

void Scene1_Lightning::Reflect(engine::TypeInfo<Scene1_Lightning>& t) {
    t.Base<engine::Component>();
    t.Field("xPos", &Scene1_Lightning::xPos);
}

ENGINE_REGISTER_TYPE(Scene1_Lightning, "Scene1_Lightning")
