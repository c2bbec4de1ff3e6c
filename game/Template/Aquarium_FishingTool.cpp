/*
 * Defines the fishing tool's operations and registers the type with its data and some of its
 * methods. No body reads or writes a field, so calls such as IsDraggable or ResetTool leave
 * isActive and the recorded start values as they were.
 */
#include "game/Template/Aquarium_FishingTool.h"
#include "game/Template/Aquarium_HookPoint.h"

void Aquarium_FishingTool::OnDraggingStart() {}
void Aquarium_FishingTool::OnDragging(engine::Vector3) {}
void Aquarium_FishingTool::OnDraggingEnd() {}
void Aquarium_FishingTool::ClearPoint(engine::Ref<Aquarium_HookPoint>) {}
void Aquarium_FishingTool::IsDraggable(bool) {}
void Aquarium_FishingTool::ResetTool() {}
// Ignores both positions and the speed, so a speed of zero gives the same result as any other.
float Aquarium_FishingTool::GetTime(engine::Vector3, engine::Vector3, float) { return 0.0f; }
void Aquarium_FishingTool::OnEnable() {}
void Aquarium_FishingTool::Start() {}

// Thirteen fields and five methods are listed. OnProgress, OnDragging, GetTime and the overrides
// OnEnable and Start are not.
void Aquarium_FishingTool::Reflect(engine::TypeInfo<Aquarium_FishingTool>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Aquarium_FishingTool::_dragController);
    t.Field("hook", &Aquarium_FishingTool::hook);
    // Registers the whole vector as one field. The header only forward-declares the element's
    // class, so its definition is included at the top.
    t.Field("targetHookPoint", &Aquarium_FishingTool::targetHookPoint);
    t.Field("hookClip", &Aquarium_FishingTool::hookClip);
    t.Field("grabFishSound", &Aquarium_FishingTool::grabFishSound);
    t.Field("removeFishClip", &Aquarium_FishingTool::removeFishClip);
    t.Field("moveSpeed", &Aquarium_FishingTool::moveSpeed);
    t.Field("allRenderers", &Aquarium_FishingTool::allRenderers);
    t.Field("startRotation", &Aquarium_FishingTool::startRotation);
    t.Field("startPosition", &Aquarium_FishingTool::startPosition);
    t.Field("startHookPosition", &Aquarium_FishingTool::startHookPosition);
    t.Field("startSortingOrder", &Aquarium_FishingTool::startSortingOrder);
    t.Field("isActive", &Aquarium_FishingTool::isActive);
    t.Method("OnDraggingStart", &Aquarium_FishingTool::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_FishingTool::OnDraggingEnd);
    t.Method("ClearPoint", &Aquarium_FishingTool::ClearPoint);
    t.Method("IsDraggable", &Aquarium_FishingTool::IsDraggable);
    t.Method("ResetTool", &Aquarium_FishingTool::ResetTool);
}

ENGINE_REGISTER_TYPE(Aquarium_FishingTool, "Aquarium_FishingTool")
