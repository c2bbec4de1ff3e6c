/*
 * Implements a tool rotation component that leaves the tool's angle alone, and registers its
 * settings, working state and two enums. Pointer events, the late update and the queries aren't
 * linked: input isn't recorded, and the queries return constants whatever the fields hold.
 */
#include "game/Template/ToolRotation2D.h"

// The argument is dropped, so _pointerHeldExternal doesn't follow it.
void ToolRotation2D::SetPointerHeld(bool) {}
// The answer is false in every flip mode, even with flipMode set to Manual and manualFlipped true.
bool ToolRotation2D::IsFlipped() { return false; }
// _baseAngle isn't consulted; a stored base angle of 90 still gives 0.
float ToolRotation2D::GetRestAngle() { return 0.0f; }
void ToolRotation2D::RecenterBaseAngleToCurrent() {}
void ToolRotation2D::Awake() {}
void ToolRotation2D::LateUpdate() {}
void ToolRotation2D::OnMouseDown() {}
void ToolRotation2D::OnMouseUp() {}
void ToolRotation2D::OnDisable() {}

void ToolRotation2D::Reflect(engine::TypeInfo<ToolRotation2D>& t) {
    t.Base<engine::Component>();
    t.Field("forwardAxis", &ToolRotation2D::forwardAxis);
    t.Field("flipMode", &ToolRotation2D::flipMode);
    t.Field("manualFlipped", &ToolRotation2D::manualFlipped);
    t.Field("lookWeight", &ToolRotation2D::lookWeight);
    t.Field("minHorizontalSpeed", &ToolRotation2D::minHorizontalSpeed);
    t.Field("positionSmoothTime", &ToolRotation2D::positionSmoothTime);
    t.Field("angleSmoothTime", &ToolRotation2D::angleSmoothTime);
    t.Field("returnDelay", &ToolRotation2D::returnDelay);
    t.Field("returnEaseTime", &ToolRotation2D::returnEaseTime);
    t.Field("detectGlobalPointer", &ToolRotation2D::detectGlobalPointer);
    t.Field("detectOnMouseEvents", &ToolRotation2D::detectOnMouseEvents);
    // The underscore fields are registered too, so reflection covers working state as well as
    // settings.
    t.Field("_smoothedPos", &ToolRotation2D::_smoothedPos);
    t.Field("_smoothedPosVel", &ToolRotation2D::_smoothedPosVel);
    t.Field("_prevSmoothedPos", &ToolRotation2D::_prevSmoothedPos);
    t.Field("_angleVel", &ToolRotation2D::_angleVel);
    t.Field("_baseAngle", &ToolRotation2D::_baseAngle);
    t.Field("_lastFacingAngle", &ToolRotation2D::_lastFacingAngle);
    t.Field("_idleTimer", &ToolRotation2D::_idleTimer);
    t.Field("_pointerHeldExternal", &ToolRotation2D::_pointerHeldExternal);
    t.Field("_pointerHeldLocal", &ToolRotation2D::_pointerHeldLocal);
    // IsFlipped and GetRestAngle, the two methods that return a value, have no entry.
    t.Method("SetPointerHeld", &ToolRotation2D::SetPointerHeld);
    t.Method("RecenterBaseAngleToCurrent", &ToolRotation2D::RecenterBaseAngleToCurrent);
}

ENGINE_REGISTER_TYPE(ToolRotation2D, "ToolRotation2D")
ENGINE_REGISTER_ENUM(ToolRotation2D::ForwardAxis, {{"Right", 0}, {"Up", 1}})
ENGINE_REGISTER_ENUM(ToolRotation2D::FlipMode, {{"None", 0}, {"AutoFromScaleX", 1}, {"Manual", 2}})
