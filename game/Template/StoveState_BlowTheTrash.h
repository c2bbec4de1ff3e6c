#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Stove step of the template kitchen (blow the trash): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_BlowTheTrash : public engine::Component, public ILevelState {
public:
    int trashBlowCount = 0;
    int RequiredTrashToBlow = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnAllTrashBlown();
    void IncrementTrashBlowCount();
    int GetTrashBlowCount();

    static void Reflect(engine::TypeInfo<StoveState_BlowTheTrash>& t);
};
