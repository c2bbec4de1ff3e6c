/*
 * Waits for the base entry to deliver a picked tool, then ties that pump's OnCompleted to the
 * step's Complete().
 */
#include "game/GamePlay/StateController/PumpPoolState.h"

#include "game/Outdoor/L3Pool_HandPump.h"
#include "game/Outdoor/L3Pool_VaccumPump.h"

engine::Task<> PumpPoolState::Enter() {
    // The step can be destroyed while the pick is awaited, so later accesses go through this
    // reference instead of a bare this.
    engine::Ref<PumpPoolState> self(this);
    auto entry = GameState::Enter();
    co_await entry;
    engine::GameObject& tool = *self->currentTool;
    // The hand pump is looked for first; a tool carrying both components is wired to that one
    // alone.
    if (auto* hand = tool.GetComponent<L3Pool_HandPump>()) {
        hand->OnCompleted.Add(&*self, &PumpPoolState::HandleComplete);
    } else if (auto* vacuum = tool.GetComponent<L3Pool_VaccumPump>()) {
        vacuum->OnCompleted.Add(&*self, &PumpPoolState::HandleComplete);
    }
}

void PumpPoolState::HandleComplete() { Complete(); }

void PumpPoolState::Reflect(engine::TypeInfo<PumpPoolState>& t) {
    t.Base<GameState>();
    t.Method("HandleComplete", &PumpPoolState::HandleComplete);
}

ENGINE_REGISTER_TYPE(PumpPoolState, "PumpPoolState")
