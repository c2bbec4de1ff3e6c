/*
 * Implements a component with three groups of empty operations: pointer handlers, drag callbacks
 * and engine hooks. Reflect then lists its data and the first two groups, together with
 * ApplyTiltRotation, by name. The handlers do not call one another, so no call order is imposed
 * here.
 */
#include "game/Template/CustomToolRotation.h"
#include "game/Template/PaintDrag.h"

void CustomToolRotation::HandleDown() {}
void CustomToolRotation::HandleMove() {}
void CustomToolRotation::HandleUp() {}
void CustomToolRotation::OnDragStart() {}
void CustomToolRotation::OnDragMove() {}
void CustomToolRotation::OnDragEnd() {}
void CustomToolRotation::ApplyTiltRotation() {}
// Awake, OnEnable and OnDisable are overrides reached through the base class, and they are absent
// from the method list below.
void CustomToolRotation::Awake() {}
void CustomToolRotation::OnEnable() {}
void CustomToolRotation::OnDisable() {}

void CustomToolRotation::Reflect(engine::TypeInfo<CustomToolRotation>& t) {
    t.Base<engine::Component>();
    // The leading underscore is part of the string, so a lookup has to include it.
    t.Field("_paintDrag", &CustomToolRotation::_paintDrag);
    t.Field("cam", &CustomToolRotation::cam);
    t.Field("startOnFirstMove", &CustomToolRotation::startOnFirstMove);
    t.Field("waitingFirstMove", &CustomToolRotation::waitingFirstMove);
    t.Field("baseZRotation", &CustomToolRotation::baseZRotation);
    t.Field("maxNegativeTilt", &CustomToolRotation::maxNegativeTilt);
    t.Field("maxPositiveTilt", &CustomToolRotation::maxPositiveTilt);
    t.Field("lerpSpeed", &CustomToolRotation::lerpSpeed);
    t.Method("HandleDown", &CustomToolRotation::HandleDown);
    t.Method("HandleMove", &CustomToolRotation::HandleMove);
    t.Method("HandleUp", &CustomToolRotation::HandleUp);
    t.Method("OnDragStart", &CustomToolRotation::OnDragStart);
    t.Method("OnDragMove", &CustomToolRotation::OnDragMove);
    t.Method("OnDragEnd", &CustomToolRotation::OnDragEnd);
    t.Method("ApplyTiltRotation", &CustomToolRotation::ApplyTiltRotation);
}

ENGINE_REGISTER_TYPE(CustomToolRotation, "CustomToolRotation")
