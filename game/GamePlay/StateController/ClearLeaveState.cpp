/*
 * Turns the number of children left under LeavesHolder into progress and completes the step at
 * zero. Enter waits for the base entry before it takes the total and raises isCountingStarted, and
 * Update returns early until then.
 */
#include "game/GamePlay/StateController/ClearLeaveState.h"

engine::Task<> ClearLeaveState::Enter() {
    auto entry = GameState::Enter();
    co_await entry;
    totalLeaves = LeavesHolder->transform().childCount();
    isCountingStarted = true;
    isStateCompleted = false;
    UpdateProcess(0.0f);
}

void ClearLeaveState::Update() {
    // Nothing to count without the holder (a fault of the scene data).
    if (!isCountingStarted || isStateCompleted || !LeavesHolder) return;
    const int left = LeavesHolder->transform().childCount();
    // With 20 leaves at the start and 5 left this gives 1 - 0.25 = 0.75; a holder that began empty
    // counts as full.
    UpdateProcess(totalLeaves == 0 ? 1.0f : 1.0f - static_cast<float>(left) / static_cast<float>(totalLeaves));
    if (left <= 0) HandleComplete();
}

void ClearLeaveState::HandleComplete() {
    if (isStateCompleted) return;
    // Set before the callbacks run, so a listener that calls back in returns at once.
    isStateCompleted = true;
    Complete();
    OnCompletedState.Invoke();
}

void ClearLeaveState::Reflect(engine::TypeInfo<ClearLeaveState>& t) {
    t.Base<GameState>();
    t.Field("LeavesHolder", &ClearLeaveState::LeavesHolder);
    t.Field("OnCompletedState", &ClearLeaveState::OnCompletedState);
    t.Field("totalLeaves", &ClearLeaveState::totalLeaves);
    t.Field("isCountingStarted", &ClearLeaveState::isCountingStarted);
    t.Field("isStateCompleted", &ClearLeaveState::isStateCompleted);
    t.Method("HandleComplete", &ClearLeaveState::HandleComplete);
}

ENGINE_REGISTER_TYPE(ClearLeaveState, "ClearLeaveState")
