#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Stove step of the template kitchen (scrape the algae): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_ScrapeTheAlgae : public engine::Component, public ILevelState {
public:
    int algaeScrapperRemoveCount = 0;
    int RequiredAlgaeToRemove = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnAllAlgaeRemoved();
    void IncrementAlgaeRemoveCount();
    int GetAlgaeRemoveCount();

    static void Reflect(engine::TypeInfo<StoveState_ScrapeTheAlgae>& t);
};
