/*
 * Swaps the dirty roof for its mask once the base entry has a pick, then lets the mask's watcher
 * end the step through HandleComplete.
 */
#include "game/GamePlay/StateController/RoofState.h"

#include "game/GamePlay/StateController/MaskWatcher.h"

engine::Task<> RoofState::Enter() {
    // Looked up before the entry, so a missing card manager or watcher faults at once instead of
    // after the player's pick.
    current_progress = MaskWatcher(cardManager, *this);
    auto entry = GameState::Enter();
    co_await entry;
    dirtyRoof->SetActive(false);
    current_progress->OnCompleted.Add(this, &RoofState::HandleComplete);
}

void RoofState::HandleComplete() {
    Complete();
    onStateCompleteEvent.Invoke();
}

void RoofState::Reflect(engine::TypeInfo<RoofState>& t) {
    t.Base<GameState>();
    t.Field("cardManager", &RoofState::cardManager);
    t.Field("current_progress", &RoofState::current_progress);
    t.Field("dirtyRoof", &RoofState::dirtyRoof);
    t.Field("onStateCompleteEvent", &RoofState::onStateCompleteEvent);
    t.Method("HandleComplete", &RoofState::HandleComplete);
}

ENGINE_REGISTER_TYPE(RoofState, "RoofState")
