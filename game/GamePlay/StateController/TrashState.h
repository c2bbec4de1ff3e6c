#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/GameState.h"
#include "game/Outdoor/L3Pool_NetUpdated.h"

// The pool step that fishes the litter out with the net. The camera
// follows the net; the net's completion completes the step and raises
// OnCompleteEvent (again for every later completion of the net).
class TrashState : public GameState {
public:
    engine::Ref<L3Pool_NetUpdated> l3Pool_Net;
    engine::Ref<FollowCamera2D> _followCamera2D;
    engine::CallbackList OnCompleteEvent;

    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<TrashState>& t);
};
