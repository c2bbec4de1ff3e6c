#pragma once
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/GameState.h"

// Runs the steps of a staged level once each, in the scene's order, from
// its first frame. A fault in a step stops the run there; the fault is logged.
class StateController : public engine::Component {
public:
    std::vector<engine::Ref<GameState>> states;
    int currentIndex = 0;
    bool isDeactiveSate = true;   // hide every step's object before the first runs

    // Ends after the last step's Run() ends.
    engine::Task<> RunAllStates();

    void Start() override;

    static void Reflect(engine::TypeInfo<StateController>& t);
};
