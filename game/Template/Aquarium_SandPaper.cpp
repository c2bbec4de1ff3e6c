/*
 * Defines the sand paper's operations and registers the component with its data. Drag, trigger and
 * reset calls return without touching a field, so isActive and the start values are not altered by
 * them.
 */
#include "game/Template/Aquarium_SandPaper.h"

void Aquarium_SandPaper::OnDraggingStart() {}
void Aquarium_SandPaper::OnDragging(engine::Vector3) {}
void Aquarium_SandPaper::OnDraggingEnd() {}
void Aquarium_SandPaper::IsDraggable(bool) {}
void Aquarium_SandPaper::ResetTool() {}
// The result does not depend on the arguments: two points five units apart with a speed of 2 still
// give 0.
float Aquarium_SandPaper::GetTime(engine::Vector3, engine::Vector3, float) { return 0.0f; }
void Aquarium_SandPaper::Disable() {}
void Aquarium_SandPaper::OnEnable() {}
void Aquarium_SandPaper::Start() {}
void Aquarium_SandPaper::OnTriggerEnter2D(engine::Collider2D&) {}
void Aquarium_SandPaper::OnTriggerStay2D(engine::Collider2D&) {}
void Aquarium_SandPaper::OnTriggerExit2D(engine::Collider2D&) {}

// Nine fields and five methods are listed. OnProgress, OnDragging, GetTime and the five overrides
// stay out.
void Aquarium_SandPaper::Reflect(engine::TypeInfo<Aquarium_SandPaper>& t) {
    // Has to agree with the base in the class declaration, so change both together if the class is
    // ever given another base.
    t.Base<engine::Component>();
    t.Field("_dragController", &Aquarium_SandPaper::_dragController);
    t.Field("_renderer", &Aquarium_SandPaper::_renderer);
    t.Field("_collider", &Aquarium_SandPaper::_collider);
    t.Field("particleOb", &Aquarium_SandPaper::particleOb);
    t.Field("removeClip", &Aquarium_SandPaper::removeClip);
    t.Field("moveSpeed", &Aquarium_SandPaper::moveSpeed);
    t.Field("startRotation", &Aquarium_SandPaper::startRotation);
    t.Field("startPosition", &Aquarium_SandPaper::startPosition);
    t.Field("isActive", &Aquarium_SandPaper::isActive);
    t.Method("OnDraggingStart", &Aquarium_SandPaper::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_SandPaper::OnDraggingEnd);
    t.Method("IsDraggable", &Aquarium_SandPaper::IsDraggable);
    t.Method("ResetTool", &Aquarium_SandPaper::ResetTool);
    t.Method("Disable", &Aquarium_SandPaper::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_SandPaper, "Aquarium_SandPaper")
