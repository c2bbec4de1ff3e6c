/*
 * Defines the spray's operations without effect and registers the component with its references
 * and state.
 */
#include "game/Template/Aquarium_Spray.h"

void Aquarium_Spray::SetSpray(bool) {}
// An ordinary function that returns a value-initialized Routine. Adding co_await, co_yield or
// co_return would turn it into a coroutine, where a plain return statement is not allowed.
engine::Routine Aquarium_Spray::SprayParticles() { return {}; }
void Aquarium_Spray::OnDragStart() {}
void Aquarium_Spray::OnDragging(engine::Vector3) {}
void Aquarium_Spray::OnDragEnd() {}
void Aquarium_Spray::Disable() {}
void Aquarium_Spray::OnEnable() {}
void Aquarium_Spray::Start() {}
void Aquarium_Spray::OnTriggerEnter2D(engine::Collider2D&) {}

// Nine fields and four methods are listed. The two handles sprayRoutine and handleTween, the
// OnProgress callback, SprayParticles and OnDragging are not.
void Aquarium_Spray::Reflect(engine::TypeInfo<Aquarium_Spray>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Aquarium_Spray::_dragController);
    t.Field("_rendererTr", &Aquarium_Spray::_rendererTr);
    t.Field("_handleTr", &Aquarium_Spray::_handleTr);
    t.Field("_handleAnimation", &Aquarium_Spray::_handleAnimation);
    t.Field("effectOb", &Aquarium_Spray::effectOb);
    t.Field("_collider", &Aquarium_Spray::_collider);
    t.Field("sprayClip", &Aquarium_Spray::sprayClip);
    t.Field("isActive", &Aquarium_Spray::isActive);
    t.Field("startPosition", &Aquarium_Spray::startPosition);
    t.Method("SetSpray", &Aquarium_Spray::SetSpray);
    t.Method("OnDragStart", &Aquarium_Spray::OnDragStart);
    t.Method("OnDragEnd", &Aquarium_Spray::OnDragEnd);
    t.Method("Disable", &Aquarium_Spray::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_Spray, "Aquarium_Spray")
