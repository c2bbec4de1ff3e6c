#include "game/GamePlay/StateController/Car_Window_State.h"

engine::Task<> Car_Window_State::Enter() {
    GameState::Enter().Forget();
    // Without a panel of its own the step takes its preset tool at once.
    if (!toolPanel) HandleToolSelected(toolName);
    // Never removed: the hammer breaks the windscreen again on each new touch,
    // and a second Complete() does nothing.
    window_FramHammer->OnCompleteEvent.AddListener(this, &GameState::Complete);
    for (auto& outline : outlines) outline->JoinGame();
    co_return;
}

void Car_Window_State::Reflect(engine::TypeInfo<Car_Window_State>& t) {
    t.Base<GameState>();
    t.Field("window_FramHammer", &Car_Window_State::window_FramHammer);
    t.Field("outlines", &Car_Window_State::outlines);
    t.Field("camerafl2D", &Car_Window_State::camerafl2D);
}

ENGINE_REGISTER_TYPE(Car_Window_State, "Car_Window_State")
