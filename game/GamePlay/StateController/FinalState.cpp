/*
 * Sets the final scene at entry by resetting the camera and switching two lists of objects, then
 * leaves the rest to the base entry. The option handlers share HideAll.
 */
#include "game/GamePlay/StateController/FinalState.h"

engine::Task<> FinalState::Enter() {
    // Read through a reference after the zoom: the step may be gone by then.
    engine::Ref<FinalState> self(this);
    if (cameraController) {
        engine::Ref<CameraResize> cam = cameraController;
        // A duration of 0 restores position and size in one pass, but ZoomBack still waits a frame
        // after that.
        auto back = cam->ZoomBack(0.0f);
        co_await back;
        // This moves the object that carries the zoom component, while ZoomBack moved the main
        // camera.
        cam->transform().SetPosition(kCameraHome);
    }
    // Hiding runs first, so an object in both lists ends up shown. Both loops come before the base
    // entry because that one stays suspended until a tool is set.
    for (auto& t : self->hideTransforms) t->gameObject().SetActive(false);
    for (auto& t : self->showTransforms) t->gameObject().SetActive(true);
    auto entry = self->GameState::Enter();
    co_await entry;
}

engine::Task<> FinalState::Exit() { co_return; }

void FinalState::HideAll(const std::vector<engine::Ref<engine::Transform>>& options) {
    for (auto& t : showTransforms) t->gameObject().SetActive(false);
    for (auto& t : options) t->gameObject().SetActive(false);
}

void FinalState::onClickOption1() { HideAll(showOptions1); }
void FinalState::onClickOption2() { HideAll(showOptions2); }
void FinalState::onClickOption3() { HideAll(showOptions3); }

void FinalState::Reflect(engine::TypeInfo<FinalState>& t) {
    t.Base<GameState>();
    t.Field("cameraController", &FinalState::cameraController);
    t.Field("hideTransforms", &FinalState::hideTransforms);
    t.Field("showTransforms", &FinalState::showTransforms);
    t.Field("showOptions1", &FinalState::showOptions1);
    t.Field("showOptions2", &FinalState::showOptions2);
    t.Field("showOptions3", &FinalState::showOptions3);
    t.Method("onClickOption1", &FinalState::onClickOption1);
    t.Method("onClickOption2", &FinalState::onClickOption2);
    t.Method("onClickOption3", &FinalState::onClickOption3);
}

ENGINE_REGISTER_TYPE(FinalState, "FinalState")
