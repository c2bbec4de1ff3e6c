#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fridge step of the template kitchen (drag and place): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_DragAndPlace : public engine::Component, public ILevelState {
public:
    int placedCount = 0;
    int requiredPlacementCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> toolAnimator;
    engine::Ref<engine::GameObject> Draggables1;
    engine::Ref<engine::GameObject> Draggables2;

    void OnEnter() override;
    void OnExit() override;
    void AllClear();
    void IncrementPlacedCount();

    static void Reflect(engine::TypeInfo<FridgeState_DragAndPlace>& t);
};
