#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fridge step of the template kitchen (remove the garbage): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_RemoveTheGarbage : public engine::Component, public ILevelState {
public:
    int trashCount = 0;
    int requiredTrashCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> basketAnimator;

    void OnEnter() override;
    void OnExit() override;
    void BasketFill();
    void IncrementTrashCount();

    static void Reflect(engine::TypeInfo<FridgeState_RemoveTheGarbage>& t);
};
