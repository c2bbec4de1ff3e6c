#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/StateController/GameState.h"

// Clearing one mask with an entry of its own: the bar must be set, the step
// listens to its watcher from the start and shows its object last. With a
// panel it waits for a pick; without one it only posts ChangeState and goes
// on, hearing no picks. It ends when the watcher has finished the mask.
class ReuClearState : public GameState {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::CallbackList onStateCompleteEvent;

    engine::Task<> Enter() override;

    // Marks the step done, then raises onStateCompleteEvent; every call raises it.
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<ReuClearState>& t);

protected:
    engine::Ref<SC_Progress> current_progress;

private:
    void HandleProgressUpdate(float progress);
};
