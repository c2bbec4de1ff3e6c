/*
 * Entry runs the base entry, then ties the step's completion to a water pipe found on the current
 * tool.
 */
#include "game/GamePlay/StateController/WaterState.h"

#include "engine/core/Log.h"
#include "game/Observer/EventDispatcher.h"
#include "game/Outdoor/L3Pool_WaterPipe.h"

engine::Task<> WaterState::Enter() {
    engine::Ref<WaterState> self(this);
    auto entry = GameState::Enter();
    co_await entry;
    // The tool is read only after the base entry has finished; one without the pipe component gets
    // no subscription.
    if (auto* pipe = self->currentTool->GetComponent<L3Pool_WaterPipe>())
        pipe->OnCompleted.Add(&*self, &WaterState::HandleComplete);
}

// Replaces the base exit instead of calling it; onCompleted listeners run before EndState goes
// out.
engine::Task<> WaterState::Exit() {
    onCompleted.Invoke();
    engine::Log::Info(engine::Format("[GameState] Exit: {0}", ToString(stateName)));
    EventDispatcher::Dispatch(EventType::EndState, stateName);
    co_return;
}

void WaterState::HandleComplete() { Complete(); }

void WaterState::Reflect(engine::TypeInfo<WaterState>& t) {
    t.Base<GameState>();
    t.Field("onCompleted", &WaterState::onCompleted);
    t.Field("camera2D", &WaterState::camera2D);
    t.Method("HandleComplete", &WaterState::HandleComplete);
}

ENGINE_REGISTER_TYPE(WaterState, "WaterState")
