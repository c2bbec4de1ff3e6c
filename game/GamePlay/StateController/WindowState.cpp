/*
 * Leads the window step through a chain of waits and callbacks: entry ends by listening to the
 * hammer, the hammer's completion starts Step2(), and Step2() ends by listening to a mask watcher
 * whose completion calls Complete(). The phases share currentTool, which Step2() empties so that
 * it can hold the second pick. The base entry has to run first, because its pick subscription
 * serves both phases.
 */
#include "game/GamePlay/StateController/WindowState.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/GamePlay/FadeController.h"
#include "game/GamePlay/StateController/MaskWatcher.h"

engine::Task<> WindowState::Enter() {
    // Read through a reference after each wait: the step may be gone by then.
    engine::Ref<WindowState> self(this);
    // Drops the follow target first, so the follow camera has no tool to chase while the zoom
    // runs.
    _followCamera->SetTarget(nullptr, true);
    if (cameraController && windowFocusPoint) {
        auto zoom = cameraController->ZoomTo(windowFocusPoint->transform(), zoomInSize, zoomInDuration);
        co_await zoom;
    }
    if (FadeController::Instance) {
        auto fadeIn = FadeController::Instance->FadeIn(self->fadeInDuration);
        co_await fadeIn;
        // Started once the fade-in is over and not awaited, so the base entry runs alongside the
        // fade-out instead of holding it back.
        self->GameState::Enter().Forget();
        auto fadeOut = FadeController::Instance->FadeOut(kFadeOutDuration);
        co_await fadeOut;
    }
    // The hammer is heard only from here, after the zoom and both fades; Exit() takes the listener
    // off again.
    self->window_FramHammer->OnCompleteEvent.AddListener(self.get(), &WindowState::HandleComplete);
    // A pick made during the fade-out showed only the tool's holder.
    if (self->currentTool) self->currentTool->SetActive(true);
}

void WindowState::HandleComplete() { Step2().Forget(); }

engine::Task<> WindowState::Step2() {
    engine::Ref<WindowState> self(this);
    processUI_step2->gameObject().SetActive(true);
    cardManager->gameObject().SetActive(true);
    toolPanel2->SetActive(true);
    // With currentTool emptied, a tool found there after the wait below is the second pick, not
    // the hammer.
    if (currentTool) {
        currentTool->SetActive(false);   // the hammer itself
        currentTool = nullptr;
    }
    // The second pick arrives through the base entry's pick subscription.
    auto picked = WaitForTool();
    co_await picked;

    if (self->isFollowTool && self->currentTool) self->_followCamera->SetTarget(self->currentTool, true);
    self->current_progress = &MaskWatcher(self->cardManager, *self);
    // Reset before the listeners are added, so progress shown for this watcher is not wiped.
    if (self->processUI_step2) self->processUI_step2->ResetUI(false);
    self->current_progress->onProgress.Add(self.get(), &WindowState::OnSecondProgress);
    self->current_progress->OnCompleted.Add(self.get(), &WindowState::OnSecondProgressCompleted);
}

void WindowState::OnSecondProgress(float progress) {
    // Keeps the bar within 0 to 1: a reported 1.2 shows as 1, and -0.1 as 0.
    if (processUI_step2) processUI_step2->UpdateProgress(engine::Mathf::Clamp01(progress));
}

void WindowState::OnSecondProgressCompleted() {
    if (processUI_step2) processUI_step2->SetComplete();
    Complete();
}

engine::Task<> WindowState::Exit() {
    engine::Ref<WindowState> self(this);
    window_FramHammer->OnCompleteEvent.RemoveListener(this, &WindowState::HandleComplete);
    engine::Log::Info("🪟 WindowState: exiting...");
    auto base = GameState::Exit();
    co_await base;
    // Raised after the base exit but before the zoom back, so listeners cannot count on the camera
    // being home yet.
    self->onCompleted.Invoke();
    if (self->cameraController) {
        auto back = self->cameraController->ZoomBack(self->zoomOutDuration);
        co_await back;
    }
}

void WindowState::Reflect(engine::TypeInfo<WindowState>& t) {
    t.Base<GameState>();
    t.Field("onCompleted", &WindowState::onCompleted);
    t.Field("window_FramHammer", &WindowState::window_FramHammer);
    t.Field("cameraController", &WindowState::cameraController);
    t.Field("windowFocusPoint", &WindowState::windowFocusPoint);
    t.Field("zoomInSize", &WindowState::zoomInSize);
    t.Field("zoomInDuration", &WindowState::zoomInDuration);
    t.Field("zoomOutDuration", &WindowState::zoomOutDuration);
    t.Field("fadeInDuration", &WindowState::fadeInDuration);
    t.Field("cardManager", &WindowState::cardManager);
    t.Field("toolPanel2", &WindowState::toolPanel2);
    t.Field("processUI_step2", &WindowState::processUI_step2);
    t.Field("current_progress", &WindowState::current_progress);
    t.Method("HandleComplete", &WindowState::HandleComplete);
}

ENGINE_REGISTER_TYPE(WindowState, "WindowState")
