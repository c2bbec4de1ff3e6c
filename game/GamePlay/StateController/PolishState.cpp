/*
 * Wires a mask's watcher to the step's bar and its end, and puts the camera on the tool without
 * waiting for the entry. Progress flows from the watcher through HandleProgressUpdate to the bar,
 * and its completion goes through HandleComplete to Complete(), which lets the step move on to
 * Exit().
 */
#include "game/GamePlay/StateController/PolishState.h"

#include "engine/core/Camera.h"
#include "game/GamePlay/StateController/MaskWatcher.h"

engine::Task<> PolishState::Enter() {
    current_progress = MaskWatcher(cardManager, *this);
    current_progress->onProgress.Add(this, &PolishState::HandleProgressUpdate);

    // Not awaited: the step goes on at once and the entry finishes by itself
    // once the pick is in (a frame later for the preset tool).
    auto entry = GameState::Enter();
    entry.Forget();
    // With no panel, the preset kind goes through the handler a pick would use, so currentTool is
    // set before the camera gets its target below.
    if (!toolPanel) HandleToolSelected(toolName);

    if (!_followCamera2D) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) throw engine::MissingReference(gameObject().name + ": PolishState found no main camera.");
        if (auto* follow = cam->GetComponent<FollowCamera2D>()) _followCamera2D = *follow;
    }
    _followCamera2D->SetEnabled(true);
    _followCamera2D->SetTarget(currentTool, true);
    current_progress->OnCompleted.Add(this, &PolishState::HandleComplete);
    co_return;
}

engine::Task<> PolishState::Exit() {
    // Cleared before the base exit is awaited, so the camera no longer follows the tool during the
    // closing pulse.
    _followCamera2D->SetTarget(nullptr, true);
    auto exit = GameState::Exit();
    co_await exit;
}

void PolishState::HandleComplete() {
    // Marked first, so listeners of the event already see IsCompleted() as true.
    Complete();
    onStateCompleteEvent.Invoke();
}

void PolishState::HandleProgressUpdate(float progress) { UpdateProcess(progress); }

void PolishState::Reflect(engine::TypeInfo<PolishState>& t) {
    t.Base<GameState>();
    t.Field("cardManager", &PolishState::cardManager);
    t.Field("current_progress", &PolishState::current_progress);
    t.Field("_followCamera2D", &PolishState::_followCamera2D);
    t.Field("onStateCompleteEvent", &PolishState::onStateCompleteEvent);
    t.Method("HandleComplete", &PolishState::HandleComplete);
}

ENGINE_REGISTER_TYPE(PolishState, "PolishState")
