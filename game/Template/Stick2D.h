/*
 * Declares a component that holds a transform, separate vertical and horizontal targets, and the
 * last touch position.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Stick 2D (generic tools template): holds its scene data; every operation does nothing.
class Stick2D : public engine::Component {
public:
    engine::Ref<engine::Transform> stick;
    float risePerSwipe = 0.0f;
    // Vertical and horizontal goals are separate floats, so changing targetY leaves exitX as it
    // is.
    float targetY = 0.0f;
    float exitX = 0.0f;
    float exitDuration = 0.0f;
    bool isExiting = false;
    engine::Vector2 lastTouchPos;
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::GameObject> DropParticle;

    void TrackSwipe(float distanceMoved);
    void ExitStick();

    void Update() override;

    static void Reflect(engine::TypeInfo<Stick2D>& t);
};
