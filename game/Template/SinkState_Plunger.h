#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (plunger): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_Plunger : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnWaterDrained();
    void CallAfterWaterHasDrained();

    static void Reflect(engine::TypeInfo<SinkState_Plunger>& t);
};
