#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/StateController/GameState.h"
#include "game/Process/ProcessStepUI.h"
#include "game/Window/Window_FramHammer.h"

// The house window step, in two phases. Entry zooms onto the window, dims
// and brightens the screen; the board hammer then knocks the boards off.
// When the last board is down the cleaning phase shows its own panel, bar
// and mask, waits for a second pick and ends the step when the mask's
// watcher completes. Exit zooms the camera back home.
class WindowState : public GameState {
public:
    engine::CallbackList onCompleted;   // raised during the exit
    engine::Ref<CameraResize> cameraController;
    engine::Ref<engine::GameObject> windowFocusPoint;   // the zoom's target at entry
    float zoomInSize = 3.0f;
    float zoomInDuration = 0.6f;
    float zoomOutDuration = 0.5f;   // the zoom back at exit
    float fadeInDuration = 0.3f;

    // Without a fade controller the base entry is not run: no panel, no
    // pick subscription.
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;

    // The hammer is done: starts the cleaning phase without waiting for it.
    virtual void HandleComplete();

    static void Reflect(engine::TypeInfo<WindowState>& t);

    static constexpr float kFadeOutDuration = 1.0f;

protected:
    engine::Task<> Step2();

    engine::Ref<Window_FramHammer> window_FramHammer;   // its completion starts the cleaning phase
    engine::Ref<Vantrel::ScratchCardManager> cardManager;   // the cleaning phase's mask
    engine::Ref<engine::GameObject> toolPanel2;
    engine::Ref<ProcessStepUI> processUI_step2;
    engine::Ref<SC_Progress> current_progress;   // found when the cleaning phase begins

private:
    void OnSecondProgress(float progress);
    void OnSecondProgressCompleted();
};
