#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Cabinet step of the template kitchen (basket trash): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_BasketTrash : public engine::Component, public ILevelState {
public:
    int trashCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> basketAnimator;
    int requiredTrashToRemove = 0;

    void OnEnter() override;
    void OnExit() override;
    void BasketFill();
    void IncrementTrashCount();

    static void Reflect(engine::TypeInfo<CabinetState_BasketTrash>& t);
};
