/*
 * Lays out one component's public data in three kinds: references to scene objects, tuning values
 * that start at zero, and running state such as step and isTouching. All of it sits on the
 * instance, as the class has no static data.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

// Forward declarations suffice because the class holds these types only through Ref; a source file
// that needs their members has to include their headers.
class ElectricScrewdriver2D;
class ToolAnimator2D;

// Screwdriver 2D (generic tools template): holds its scene data; every operation does nothing.
class Screwdriver2D : public engine::Component {
public:
    engine::Ref<engine::Transform> screwdriver;
    engine::Ref<engine::Transform> firstScrew;
    engine::Ref<engine::Transform> secondScrew;
    float risePerSwipe = 0.0f;
    float targetYOffset = 0.0f;
    float exitDuration = 0.0f;
    float moveDuration = 0.0f;
    float screwdriverExitY = 0.0f;
    bool isUnscrewing = false;
    engine::Ref<engine::Transform> currentScrew;
    engine::Vector3 initialScrewPos;
    int step = 0;
    engine::Vector2 lastTouchPos;
    engine::Ref<engine::TweenAnimation> screw1;
    engine::Ref<engine::TweenAnimation> screw2;
    engine::Ref<engine::Animator> screwAnimator;
    engine::Ref<ToolAnimator2D> _dirtyHoleCoverAnimator;
    bool isTouching = false;
    bool isAlreadyPlaying = false;
    engine::Ref<ElectricScrewdriver2D> _electricScrewDriver;

    void TrackSwipe(float distanceMoved);
    void UnscrewComplete(engine::Ref<engine::Transform> screw);
    // The Callback parameter has no default, so a caller must pass one.
    void MoveToScrew(engine::Ref<engine::Transform> screw, engine::tween::Callback onArrive);
    void ExitScrewdriver();

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<Screwdriver2D>& t);
};
