/*
 * Declares a component with settings for turning a tool along its movement, the smoothing state
 * that goes with them, and pointer flags.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// Tool rotation 2D (generic tools template): holds its scene data; every operation does nothing.
class ToolRotation2D : public engine::Component {
public:
    enum class ForwardAxis { Right = 0, Up = 1 };
    // These values are repeated in the enum registration in the source file, so both places must
    // change together when a mode is added or renumbered.
    enum class FlipMode { None = 0, AutoFromScaleX = 1, Manual = 2 };

    // Empty braces value-initialize an enum to 0, which gives Right here and None for flipMode.
    ForwardAxis forwardAxis{};
    FlipMode flipMode{};
    bool manualFlipped = false;
    float lookWeight = 0.0f;
    float minHorizontalSpeed = 0.0f;
    float positionSmoothTime = 0.0f;
    float angleSmoothTime = 0.0f;
    float returnDelay = 0.0f;
    float returnEaseTime = 0.0f;
    bool detectGlobalPointer = false;
    bool detectOnMouseEvents = false;
    engine::Vector2 _smoothedPos;
    engine::Vector2 _smoothedPosVel;
    engine::Vector2 _prevSmoothedPos;
    float _angleVel = 0.0f;
    float _baseAngle = 0.0f;
    float _lastFacingAngle = 0.0f;
    float _idleTimer = 0.0f;
    // The external and local pointer flags are kept apart, so one source can be released without
    // clearing the other.
    bool _pointerHeldExternal = false;
    bool _pointerHeldLocal = false;

    void SetPointerHeld(bool held);
    bool IsFlipped();
    float GetRestAngle();
    void RecenterBaseAngleToCurrent();

    void Awake() override;
    void LateUpdate() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<ToolRotation2D>& t);
};
