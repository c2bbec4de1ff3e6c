#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/GameState.h"

// The pool step that drains the dirty water with whichever pump the
// player picks; the pump's completion completes the step.
class PumpPoolState : public GameState {
public:
    engine::Task<> Enter() override;
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<PumpPoolState>& t);
};
