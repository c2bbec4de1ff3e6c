#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/StateController/GameState.h"

// Dusting off one dirt mask: the bar follows the mask's watcher from the
// moment the step enters, and the step ends when the watcher has finished
// the mask (subscribed once a tool is picked).
class DustWebState : public GameState {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::CallbackList onStateCompleteEvent;

    engine::Task<> Enter() override;

    // Marks the step done, then raises onStateCompleteEvent; every call raises it.
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<DustWebState>& t);

protected:
    engine::Ref<SC_Progress> current_progress;

private:
    void HandleProgressUpdate(float progress);
};
