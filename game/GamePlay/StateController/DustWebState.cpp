/*
 * Links the watcher that MaskWatcher returns for cardManager to this step: its progress goes to
 * UpdateProcess, its finish to HandleComplete.
 */
#include "game/GamePlay/StateController/DustWebState.h"

#include "game/GamePlay/StateController/MaskWatcher.h"

engine::Task<> DustWebState::Enter() {
    current_progress = MaskWatcher(cardManager, *this);
    current_progress->onProgress.Add(this, &DustWebState::HandleProgressUpdate);
    auto entry = GameState::Enter();
    co_await entry;
    // The base entry clears the completed flag when it starts, so a finish handled before that
    // would be lost.
    current_progress->OnCompleted.Add(this, &DustWebState::HandleComplete);
}

void DustWebState::HandleComplete() {
    Complete();
    onStateCompleteEvent.Invoke();
}

void DustWebState::HandleProgressUpdate(float progress) { UpdateProcess(progress); }

void DustWebState::Reflect(engine::TypeInfo<DustWebState>& t) {
    t.Base<GameState>();
    t.Field("cardManager", &DustWebState::cardManager);
    t.Field("current_progress", &DustWebState::current_progress);
    t.Field("onStateCompleteEvent", &DustWebState::onStateCompleteEvent);
    t.Method("HandleComplete", &DustWebState::HandleComplete);
}

ENGINE_REGISTER_TYPE(DustWebState, "DustWebState")
