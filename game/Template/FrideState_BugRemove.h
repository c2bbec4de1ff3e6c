#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fride step of the template kitchen (bug remove): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FrideState_BugRemove : public engine::Component, public ILevelState {
public:
    int insectKillCount = 0;
    int requiredBugsToKill = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnAllInsectsKilled();
    void IncrementInsectKillCount();
    int GetInsectKillCount();

    static void Reflect(engine::TypeInfo<FrideState_BugRemove>& t);
};
