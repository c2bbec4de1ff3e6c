#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/GameState.h"

// The pool step that fills the pool with the water pipe; the pipe's
// completion completes the step. Its exit leaves the pipe shown and gives
// no success pulse: it raises onCompleted, logs and posts EndState.
class WaterState : public GameState {
public:
    engine::CallbackList onCompleted;
    engine::Ref<FollowCamera2D> camera2D;   // not read

    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<WaterState>& t);
};
