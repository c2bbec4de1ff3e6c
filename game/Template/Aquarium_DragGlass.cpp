/*
 * Holds empty drag, placing and reset steps for the glass, and publishes its fields and most of
 * its methods by name. Nothing here subscribes to _dragController, so holding that reference does
 * not by itself bring a drag to these methods.
 */
#include "game/Template/Aquarium_DragGlass.h"

void Aquarium_DragGlass::OnDraggingStart() {}
void Aquarium_DragGlass::OnDragging(engine::Vector3) {}
void Aquarium_DragGlass::OnDraggingEnd() {}
void Aquarium_DragGlass::PlaceGlasses() {}
// Despite the question in its name, this takes a flag and returns nothing; isActive is not
// changed.
void Aquarium_DragGlass::IsDraggable(bool) {}
// Does not put back startPosition, startRotation or StartScale.
void Aquarium_DragGlass::ResetTool() {}
void Aquarium_DragGlass::OnEnable() {}
void Aquarium_DragGlass::Start() {}

void Aquarium_DragGlass::Reflect(engine::TypeInfo<Aquarium_DragGlass>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Aquarium_DragGlass::_dragController);
    t.Field("targetPos", &Aquarium_DragGlass::targetPos);
    t.Field("_renderer", &Aquarium_DragGlass::_renderer);
    t.Field("glassPlaceClip", &Aquarium_DragGlass::glassPlaceClip);
    t.Field("moveSpeed", &Aquarium_DragGlass::moveSpeed);
    t.Field("startRotation", &Aquarium_DragGlass::startRotation);
    t.Field("startPosition", &Aquarium_DragGlass::startPosition);
    t.Field("StartScale", &Aquarium_DragGlass::StartScale);
    t.Field("isActive", &Aquarium_DragGlass::isActive);
    // OnDragging, which takes a position, is not in this list.
    t.Method("OnDraggingStart", &Aquarium_DragGlass::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_DragGlass::OnDraggingEnd);
    t.Method("PlaceGlasses", &Aquarium_DragGlass::PlaceGlasses);
    t.Method("IsDraggable", &Aquarium_DragGlass::IsDraggable);
    t.Method("ResetTool", &Aquarium_DragGlass::ResetTool);
}

ENGINE_REGISTER_TYPE(Aquarium_DragGlass, "Aquarium_DragGlass")
