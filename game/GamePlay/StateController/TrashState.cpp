/*
 * Runs the net step: entry waits for the base entry, aims the follow camera at the current tool
 * and subscribes to the net, whose completion then ends the step.
 */
#include "game/GamePlay/StateController/TrashState.h"

engine::Task<> TrashState::Enter() {
    engine::Ref<TrashState> self(this);
    auto entry = GameState::Enter();
    co_await entry;
    FollowCamera2D& camera = *self->_followCamera2D;
    camera.SetEnabled(true);
    camera.follow = true;
    camera.SetTarget(self->currentTool, true);
    self->l3Pool_Net->OnCompleted.Add(&*self, &TrashState::HandleComplete);
}

engine::Task<> TrashState::Exit() { return GameState::Exit(); }

void TrashState::HandleComplete() {
    // Complete() comes first, so OnCompleteEvent listeners run after the step has been completed.
    Complete();
    OnCompleteEvent.Invoke();
}

void TrashState::Reflect(engine::TypeInfo<TrashState>& t) {
    t.Base<GameState>();
    t.Field("l3Pool_Net", &TrashState::l3Pool_Net);
    t.Field("_followCamera2D", &TrashState::_followCamera2D);
    t.Field("OnCompleteEvent", &TrashState::OnCompleteEvent);
    t.Method("HandleComplete", &TrashState::HandleComplete);
}

ENGINE_REGISTER_TYPE(TrashState, "TrashState")
