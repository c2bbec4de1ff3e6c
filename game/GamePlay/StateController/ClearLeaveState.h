#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/GameState.h"

// Clearing the fallen leaves: after the pick the step counts the leaves
// left under their holder every frame (they remove themselves once blown
// away), feeds the bar with the share gone and ends when none is left.
class ClearLeaveState : public GameState {
public:
    int totalLeaves = 0;
    bool isCountingStarted = false;
    bool isStateCompleted = false;

    engine::Task<> Enter() override;

    // Only the first call counts: marks the step done and raises OnCompletedState.
    virtual void HandleComplete();

    void Update() override;

    static void Reflect(engine::TypeInfo<ClearLeaveState>& t);

protected:
    engine::Ref<engine::GameObject> LeavesHolder;
    engine::CallbackList OnCompletedState;
};
