#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/StateController/GameState.h"

// Cleaning the roof: once a tool is picked the dirty roof picture gives way
// to the mask, and the step ends when the mask's watcher has finished it.
// The bar gets no progress; it only shows complete at the end.
class RoofState : public GameState {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::CallbackList onStateCompleteEvent;

    engine::Task<> Enter() override;

    // Marks the step done, then raises onStateCompleteEvent; every call raises it.
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<RoofState>& t);

protected:
    engine::Ref<SC_Progress> current_progress;
    engine::Ref<engine::GameObject> dirtyRoof;
};
