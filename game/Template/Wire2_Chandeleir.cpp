/*
 * Implements a draggable wire with empty handlers and a reflection table for its connection flags,
 * sounds, hit references and start pose. The handlers don't call one another, so a drag from start
 * to end leaves the connection flags as they were.
 */
#include "game/Template/Wire2_Chandeleir.h"
#include "game/Template/MiniGame_Chandeleir.h"

void Wire2_Chandeleir::Init() {}
void Wire2_Chandeleir::OnDragStart() {}
void Wire2_Chandeleir::OnDragging(engine::Vector3) {}
void Wire2_Chandeleir::OnDragEnd() {}
void Wire2_Chandeleir::ResetStretchWire() {}
void Wire2_Chandeleir::SetSprite() {}
void Wire2_Chandeleir::ScaleSprite() {}
void Wire2_Chandeleir::Disable() {}
// Keeps isConnected, isConnectedCorrectly and the hit references; after this call they still hold
// their earlier values.
void Wire2_Chandeleir::ResetData() {}
void Wire2_Chandeleir::OnEnable() {}

void Wire2_Chandeleir::Reflect(engine::TypeInfo<Wire2_Chandeleir>& t) {
    t.Base<engine::Component>();
    // Within this class the bare name means the member, so a type of the same name has to be
    // written with a leading :: or the class keyword.
    t.Field("MiniGame_Chandeleir", &Wire2_Chandeleir::MiniGame_Chandeleir);
    t.Field("color", &Wire2_Chandeleir::color);
    t.Field("_dragController", &Wire2_Chandeleir::_dragController);
    t.Field("_scaleOb", &Wire2_Chandeleir::_scaleOb);
    t.Field("tipOb", &Wire2_Chandeleir::tipOb);
    t.Field("hasLine", &Wire2_Chandeleir::hasLine);
    t.Field("isActive", &Wire2_Chandeleir::isActive);
    t.Field("isConnected", &Wire2_Chandeleir::isConnected);
    // A separate flag from isConnected, and nothing here stops this one being true while the other
    // is false.
    t.Field("isConnectedCorrectly", &Wire2_Chandeleir::isConnectedCorrectly);
    t.Field("stretchClip", &Wire2_Chandeleir::stretchClip);
    t.Field("connectClip", &Wire2_Chandeleir::connectClip);
    t.Field("errorClip", &Wire2_Chandeleir::errorClip);
    t.Field("selectClip", &Wire2_Chandeleir::selectClip);
    t.Field("hitWire", &Wire2_Chandeleir::hitWire);
    t.Field("lasthitWire", &Wire2_Chandeleir::lasthitWire);
    t.Field("startPosition", &Wire2_Chandeleir::startPosition);
    t.Field("startRotation", &Wire2_Chandeleir::startRotation);
    t.Field("positions", &Wire2_Chandeleir::positions);
    t.Method("Init", &Wire2_Chandeleir::Init);
    // OnDragStart and OnDragEnd are listed but OnDragging, which takes a position, is not.
    t.Method("OnDragStart", &Wire2_Chandeleir::OnDragStart);
    t.Method("OnDragEnd", &Wire2_Chandeleir::OnDragEnd);
    t.Method("ResetStretchWire", &Wire2_Chandeleir::ResetStretchWire);
    t.Method("SetSprite", &Wire2_Chandeleir::SetSprite);
    t.Method("ScaleSprite", &Wire2_Chandeleir::ScaleSprite);
    t.Method("Disable", &Wire2_Chandeleir::Disable);
    t.Method("ResetData", &Wire2_Chandeleir::ResetData);
}

ENGINE_REGISTER_TYPE(Wire2_Chandeleir, "Wire2_Chandeleir")
