#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Stove step of the template kitchen (remove the grill): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_RemoveTheGrill : public engine::Component, public ILevelState {
public:
    int dishRemoveCount = 0;
    int RequiredDishesToRemove = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::GameObject> mainBG;
    engine::Ref<engine::GameObject> stoveBG;

    void OnEnter() override;
    void OnExit() override;
    void OnAllDishRemoved();
    void IncrementDishRemoveCount();
    int GetDishRemoveCount();

    static void Reflect(engine::TypeInfo<StoveState_RemoveTheGrill>& t);
};
