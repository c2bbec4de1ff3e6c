#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (bug spray): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_BugSpray : public engine::Component, public ILevelState {
public:
    int insectKillCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;
    int reuiredInsectToKilled = 0;

    void OnEnter() override;
    void EnableProgressionBarAnimation();
    void OnExit() override;
    void OnAllInsectsKilled();
    void IncrementInsectKillCount();
    int GetInsectKillCount();

    static void Reflect(engine::TypeInfo<SinkState_BugSpray>& t);
};
