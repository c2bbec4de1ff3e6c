#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (debris collect): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_DebrisCollect : public engine::Component, public ILevelState {
public:
    int debriPickCount = 0;
    int RequiredDebriCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnAllDebriPicked();
    void IncrementDebriCollectCount();
    int GetDebriPickCount();

    static void Reflect(engine::TypeInfo<SinkState_DebrisCollect>& t);
};
