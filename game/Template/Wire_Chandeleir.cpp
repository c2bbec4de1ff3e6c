/*
 * Gives the wire component empty handlers and describes it to the engine's type registry. Because
 * the bodies are empty, calling them in any order leaves the fields as they were set, and no drag
 * can change the connection flags from here.
 */
#include "game/Template/Wire_Chandeleir.h"
#include "game/Template/MiniGame_Chandeleir.h"

void Wire_Chandeleir::Init() {}
void Wire_Chandeleir::OnDragStart() {}
void Wire_Chandeleir::OnDragging(engine::Vector3) {}
void Wire_Chandeleir::OnDragEnd() {}
void Wire_Chandeleir::Disable() {}
void Wire_Chandeleir::ResetData() {}
void Wire_Chandeleir::OnEnable() {}

// OnProgress, OnDragging and OnEnable are not registered here, so code that finds members through
// this table will not see them. A new field or method needs its own line.
void Wire_Chandeleir::Reflect(engine::TypeInfo<Wire_Chandeleir>& t) {
    t.Base<engine::Component>();
    t.Field("MiniGame_Chandeleir", &Wire_Chandeleir::MiniGame_Chandeleir);
    t.Field("color", &Wire_Chandeleir::color);
    t.Field("colorMaterial", &Wire_Chandeleir::colorMaterial);
    t.Field("_dragController", &Wire_Chandeleir::_dragController);
    t.Field("_lineRendererTemplate", &Wire_Chandeleir::_lineRendererTemplate);
    t.Field("isActive", &Wire_Chandeleir::isActive);
    t.Field("isConnected", &Wire_Chandeleir::isConnected);
    t.Field("isConnectedCorrectly", &Wire_Chandeleir::isConnectedCorrectly);
    t.Field("_lineRenderer", &Wire_Chandeleir::_lineRenderer);
    t.Field("hitWire", &Wire_Chandeleir::hitWire);
    t.Field("positions", &Wire_Chandeleir::positions);
    t.Method("Init", &Wire_Chandeleir::Init);
    t.Method("OnDragStart", &Wire_Chandeleir::OnDragStart);
    t.Method("OnDragEnd", &Wire_Chandeleir::OnDragEnd);
    t.Method("Disable", &Wire_Chandeleir::Disable);
    t.Method("ResetData", &Wire_Chandeleir::ResetData);
}

ENGINE_REGISTER_TYPE(Wire_Chandeleir, "Wire_Chandeleir")
