#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Template/ILevelState.h"

// Wall step of the template bathroom (remove clothes): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class WallState_RemoveClothes : public engine::Component, public ILevelState {
public:
    int dishRemoveCount = 0;
    int RequiredDishesToRemove = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::GameObject> RodThumb;
    engine::Ref<engine::Collider2D> RodCollider;

    void OnEnter() override;
    void OnExit() override;
    void OnAllDishRemoved();
    void IncrementDishRemoveCount();
    int GetDishRemoveCount();

    static void Reflect(engine::TypeInfo<WallState_RemoveClothes>& t);
};
