/*
 * Declares a component that links a PaintDrag and a camera with tilt limits, a base angle and two
 * flags for the first move.
 */
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// A forward declaration is enough while the type appears only as the argument of Ref; code that
// uses its members includes PaintDrag.h.
class PaintDrag;

// Custom tool rotation (generic tools template): holds its scene data; every operation does nothing.
class CustomToolRotation : public engine::Component {
public:
    engine::Ref<PaintDrag> _paintDrag;
    engine::Ref<engine::Camera> cam;
    bool startOnFirstMove = false;
    bool waitingFirstMove = false;
    float baseZRotation = 0.0f;
    float maxNegativeTilt = 0.0f;
    float maxPositiveTilt = 0.0f;
    float lerpSpeed = 0.0f;

    void HandleDown();
    void HandleMove();
    void HandleUp();
    void OnDragStart();
    void OnDragMove();
    void OnDragEnd();
    void ApplyTiltRotation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<CustomToolRotation>& t);
};
