/*
 * Registers the component under its class name, with the engine component as base and all seven
 * data members listed by string. No methods are listed, as the class declares none besides Reflect
 * itself.
 */
#include "game/Template/Aquarium_FillPosition.h"


void Aquarium_FillPosition::Reflect(engine::TypeInfo<Aquarium_FillPosition>& t) {
    t.Base<engine::Component>();
    t.Field("sprayTime", &Aquarium_FillPosition::sprayTime);
    t.Field("startPoint", &Aquarium_FillPosition::startPoint);
    t.Field("_collider", &Aquarium_FillPosition::_collider);
    t.Field("_animator", &Aquarium_FillPosition::_animator);
    t.Field("_renderer", &Aquarium_FillPosition::_renderer);
    t.Field("AnimationTime", &Aquarium_FillPosition::AnimationTime);
    t.Field("isCompleted", &Aquarium_FillPosition::isCompleted);
}

ENGINE_REGISTER_TYPE(Aquarium_FillPosition, "Aquarium_FillPosition")
