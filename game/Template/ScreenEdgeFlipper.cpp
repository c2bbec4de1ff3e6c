/*
 * Supplies empty bodies for a component's operations and describes its data to the reflection
 * system. No method here reads or writes a field, so the values change only through code that
 * reaches the public members or the reflected names.
 */
#include "game/Template/ScreenEdgeFlipper.h"

// Without co_await, co_yield or co_return this is an ordinary function: it hands back a
// value-initialised Routine at once and leaves canUpdate as it is.
engine::Routine ScreenEdgeFlipper::EnableUpdateAfterDelay() { return {}; }
void ScreenEdgeFlipper::FlipObject(bool) {}
void ScreenEdgeFlipper::ResetFlip() {}
void ScreenEdgeFlipper::ManualFlip(bool) {}
void ScreenEdgeFlipper::EnableUpdateNow() {}
void ScreenEdgeFlipper::Start() {}
void ScreenEdgeFlipper::Update() {}

void ScreenEdgeFlipper::Reflect(engine::TypeInfo<ScreenEdgeFlipper>& t) {
    t.Base<engine::Component>();
    t.Field("leftEdgeThreshold", &ScreenEdgeFlipper::leftEdgeThreshold);
    t.Field("rightEdgeThreshold", &ScreenEdgeFlipper::rightEdgeThreshold);
    t.Field("flipOnLeftEdge", &ScreenEdgeFlipper::flipOnLeftEdge);
    t.Field("flipOnRightEdge", &ScreenEdgeFlipper::flipOnRightEdge);
    t.Field("flipToNegativeOnLeft", &ScreenEdgeFlipper::flipToNegativeOnLeft);
    t.Field("flipToNegativeOnRight", &ScreenEdgeFlipper::flipToNegativeOnRight);
    t.Field("mainCamera", &ScreenEdgeFlipper::mainCamera);
    t.Field("originalScale", &ScreenEdgeFlipper::originalScale);
    t.Field("isFlipped", &ScreenEdgeFlipper::isFlipped);
    t.Field("canUpdate", &ScreenEdgeFlipper::canUpdate);
    // EnableUpdateAfterDelay, Start and Update have no entry in this table.
    t.Method("FlipObject", &ScreenEdgeFlipper::FlipObject);
    t.Method("ResetFlip", &ScreenEdgeFlipper::ResetFlip);
    t.Method("ManualFlip", &ScreenEdgeFlipper::ManualFlip);
    t.Method("EnableUpdateNow", &ScreenEdgeFlipper::EnableUpdateNow);
}

ENGINE_REGISTER_TYPE(ScreenEdgeFlipper, "ScreenEdgeFlipper")
