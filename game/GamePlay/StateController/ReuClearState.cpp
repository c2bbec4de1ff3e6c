/*
 * Runs a mask step whose entry does its own setup: bar, watcher, camera, tool holders, then either
 * a panel pick or a ChangeState notice. Watcher progress feeds the bar, and watcher completion
 * marks the step done and raises its event.
 */
#include "game/GamePlay/StateController/ReuClearState.h"

#include "game/GamePlay/StateController/MaskWatcher.h"
#include "game/GamePlay/StateController/ToolSelectionManager.h"
#include "game/Observer/EventDispatcher.h"

// Not the base entry: the bar keeps its value and IsCompleted is left as it
// is, and no entry line is written.
engine::Task<> ReuClearState::Enter() {
    processUI->gameObject().SetActive(true);
    current_progress = MaskWatcher(cardManager, *this);
    // Subscribed ahead of the wait below, so progress and completion are heard even before a tool
    // is picked.
    current_progress->OnCompleted.Add(this, &ReuClearState::HandleComplete);
    current_progress->onProgress.Add(this, &ReuClearState::HandleProgressUpdate);
    if (backInitOnJoin) {
        // The target is dropped before the camera is sent back, so it has nothing left to follow.
        _followCamera->SetTarget(nullptr, true);
        _followCamera->BackInitPos();
    }
    for (auto& [kind, tool] : toolDiction) HolderOf(*tool).SetActive(false);

    if (toolPanel) {
        ToolSelectionManager::Instance->OnToolSelected.Add(this, &ReuClearState::HandleToolSelected);
        toolPanel->SetActive(true);
        // WaitForTool checks currentTool at once, so a tool that is already set ends the wait
        // without a new pick.
        auto picked = WaitForTool();
        co_await picked;
        if (isFollowTool && currentTool) _followCamera->SetTarget(currentTool, true);
    } else {
        if (isFollowTool && currentTool) _followCamera->SetTarget(currentTool, true);
        // MyPanel answers this notice by showing the group filed under stateName.
        EventDispatcher::Dispatch(EventType::ChangeState, stateName);
    }
    gameObject().SetActive(true);
}

void ReuClearState::HandleComplete() {
    Complete();
    onStateCompleteEvent.Invoke();
}

void ReuClearState::HandleProgressUpdate(float progress) { UpdateProcess(progress); }

void ReuClearState::Reflect(engine::TypeInfo<ReuClearState>& t) {
    t.Base<GameState>();
    t.Field("cardManager", &ReuClearState::cardManager);
    t.Field("current_progress", &ReuClearState::current_progress);
    t.Field("onStateCompleteEvent", &ReuClearState::onStateCompleteEvent);
    t.Method("HandleComplete", &ReuClearState::HandleComplete);
}

ENGINE_REGISTER_TYPE(ReuClearState, "ReuClearState")
