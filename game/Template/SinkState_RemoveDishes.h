#pragma once
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (remove dishes): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_RemoveDishes : public engine::Component, public ILevelState {
public:
    int dishRemoveCount = 0;
    int RequiredDishesToRemove = 0;
    float stateTransitionDelay = 0.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnAllDishRemoved();
    void IncrementDishRemoveCount();
    int GetDishRemoveCount();

    static void Reflect(engine::TypeInfo<SinkState_RemoveDishes>& t);
};
