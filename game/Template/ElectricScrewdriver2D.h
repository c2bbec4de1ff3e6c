/*
 * Declares a component that keeps the scene references, offsets and durations for a tool working
 * on two screws. Tuning values and step data such as step and currentScrew sit together as public
 * members, so outside code can read and write both.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

// A forward declaration is enough for the Ref member below and keeps ToolAnimator2D.h out of the
// files that include this header.
class ToolAnimator2D;

// Electric screwdriver 2D (generic tools template): holds its scene data; every operation does nothing.
class ElectricScrewdriver2D : public engine::Component {
public:
    engine::Ref<engine::Transform> screwdriver;
    engine::Ref<engine::Transform> firstScrew;
    engine::Ref<engine::Transform> secondScrew;
    // This and the other numbers start at zero, so a fresh instance has no offsets and zero
    // durations until values are assigned.
    float targetYOffset = 0.0f;
    float unscrewDuration = 0.0f;
    float screwExitYOffset = 0.0f;
    float moveDuration = 0.0f;
    float screwdriverExitY = 0.0f;
    engine::Ref<engine::TweenAnimation> screw1;
    engine::Ref<engine::TweenAnimation> screw2;
    engine::Ref<engine::Animator> screwAnimator;
    int step = 0;
    engine::Ref<engine::Transform> currentScrew;
    engine::Vector3 initialScrewPos;
    engine::Ref<ToolAnimator2D> _dirtyHoleCoverAnimator;

    void UnscrewNow();
    void MoveToScrew(engine::Ref<engine::Transform> screw, engine::tween::Callback onArrive);
    void ExitScrewdriver();

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ElectricScrewdriver2D>& t);
};
