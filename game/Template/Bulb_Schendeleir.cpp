/*
 * Gives the bulb component empty operations and registers its references, flags, positions and
 * text keys by name. Starting a level, dragging and swapping return at once, so isActive and
 * isFixed do not change through them and neither static callback is invoked.
 */
#include "game/Template/Bulb_Schendeleir.h"

void Bulb_Schendeleir::StartFunc() {}
void Bulb_Schendeleir::Init() {}
// Both clips arrive as shared_ptr by value, so the call holds a share of each only until it
// returns; neither is stored in screwClip or UnscrewClip.
void Bulb_Schendeleir::StartLevel(std::shared_ptr<engine::AudioClip>, std::shared_ptr<engine::AudioClip>) {}
void Bulb_Schendeleir::OnDraggingStart() {}
void Bulb_Schendeleir::EnableLightOnLittleDelay() {}
void Bulb_Schendeleir::Swapped() {}
void Bulb_Schendeleir::OnEnable() {}
void Bulb_Schendeleir::Start() {}

// The static callbacks are absent because they belong to the class, not to an instance.
void Bulb_Schendeleir::Reflect(engine::TypeInfo<Bulb_Schendeleir>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Bulb_Schendeleir::_dragController);
    t.Field("animator", &Bulb_Schendeleir::animator);
    t.Field("_collider", &Bulb_Schendeleir::_collider);
    t.Field("highlightAnimator", &Bulb_Schendeleir::highlightAnimator);
    t.Field("isActive", &Bulb_Schendeleir::isActive);
    t.Field("brockenOb", &Bulb_Schendeleir::brockenOb);
    t.Field("fixedOb", &Bulb_Schendeleir::fixedOb);
    t.Field("lightOb", &Bulb_Schendeleir::lightOb);
    t.Field("startPositionTr", &Bulb_Schendeleir::startPositionTr);
    t.Field("isHiddenBulb", &Bulb_Schendeleir::isHiddenBulb);
    t.Field("moveSpeed", &Bulb_Schendeleir::moveSpeed);
    t.Field("screwClip", &Bulb_Schendeleir::screwClip);
    t.Field("UnscrewClip", &Bulb_Schendeleir::UnscrewClip);
    t.Field("isFixed", &Bulb_Schendeleir::isFixed);
    t.Field("upPosition", &Bulb_Schendeleir::upPosition);
    t.Field("downPosition", &Bulb_Schendeleir::downPosition);
    t.Field("startRotation", &Bulb_Schendeleir::startRotation);
    t.Field("removeKey", &Bulb_Schendeleir::removeKey);
    t.Field("placeKey", &Bulb_Schendeleir::placeKey);
    // StartLevel, the operation that takes two clips, is not in this list; a caller needs the C++
    // type to reach it.
    t.Method("StartFunc", &Bulb_Schendeleir::StartFunc);
    t.Method("Init", &Bulb_Schendeleir::Init);
    t.Method("OnDraggingStart", &Bulb_Schendeleir::OnDraggingStart);
    t.Method("EnableLightOnLittleDelay", &Bulb_Schendeleir::EnableLightOnLittleDelay);
    t.Method("Swapped", &Bulb_Schendeleir::Swapped);
}

ENGINE_REGISTER_TYPE(Bulb_Schendeleir, "Bulb_Schendeleir")
