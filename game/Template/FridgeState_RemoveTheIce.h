#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fridge step of the template kitchen (remove the ice): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_RemoveTheIce : public engine::Component, public ILevelState {
public:
    int iceConeCount = 0;
    int requiredConeCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> toolAnimator;

    void OnEnter() override;
    void OnExit() override;
    void AllClear();
    void IncrementConeScrapeCount();
    int GetIceCount();

    static void Reflect(engine::TypeInfo<FridgeState_RemoveTheIce>& t);
};
