#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/GameState.h"

// Polishing one mask with a preset machine: the step does not wait for a
// pick. Without a panel of its own it picks toolName itself, and the camera
// follows that tool at once. It ends when the mask's watcher has finished.
class PolishState : public GameState {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    // Empty: the follow component of the scene's main camera.
    engine::Ref<FollowCamera2D> _followCamera2D;
    engine::CallbackList onStateCompleteEvent;

    engine::Task<> Enter() override;
    // Drops the camera's target, then the usual exit.
    engine::Task<> Exit() override;

    // Marks the step done, then raises onStateCompleteEvent; every call raises it.
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<PolishState>& t);

protected:
    engine::Ref<SC_Progress> current_progress;

private:
    void HandleProgressUpdate(float progress);
};
