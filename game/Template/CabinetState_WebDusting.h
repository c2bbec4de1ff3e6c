#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Cabinet step of the template kitchen (web dusting): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_WebDusting : public engine::Component, public ILevelState {
public:
    int webCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> dusterAnimator;
    int requiredWebCountToRemove = 0;

    void OnEnter() override;
    void OnExit() override;
    void AllWebClean();
    void IncrementWebCleanCount();
    int GetWebCount();

    static void Reflect(engine::TypeInfo<CabinetState_WebDusting>& t);
};
