#include "game/GamePlay/StateController/StateController.h"

#include "engine/core/Log.h"

void StateController::Start() {
    // Nobody awaits the level run; a fault inside it is written to the log.
    RunAllStates().Forget();
}

engine::Task<> StateController::RunAllStates() {
    if (isDeactiveSate) {
        for (int i = 0; i < static_cast<int>(states.size()); ++i) {
            currentIndex = i;
            states[i]->gameObject().SetActive(false);
        }
    }
    // The list may change while steps run: read its length each time round.
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        currentIndex = i;
        auto run = states[i]->Run();
        co_await run;
    }
    engine::Log::Info("[StateController] All states completed!");
}

void StateController::Reflect(engine::TypeInfo<StateController>& t) {
    t.Base<engine::Component>();
    t.Field("states", &StateController::states);
    t.Field("currentIndex", &StateController::currentIndex);
    t.Field("isDeactiveSate", &StateController::isDeactiveSate);
}

ENGINE_REGISTER_TYPE(StateController, "StateController")
