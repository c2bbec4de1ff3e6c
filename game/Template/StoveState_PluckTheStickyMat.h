#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Stove step of the template kitchen (pluck the sticky mat): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_PluckTheStickyMat : public engine::Component, public ILevelState {
public:
    int pluckStickyCount = 0;
    int RequiredStickyMatToPluck = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnAllStickyPlucked();
    void IncrementStickyMatCount();
    int GetTrashBlowCount();

    static void Reflect(engine::TypeInfo<StoveState_PluckTheStickyMat>& t);
};
