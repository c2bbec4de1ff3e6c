#include "game/GamePlay/StateController/FornWheelCarState.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/GamePlay/FadeController.h"

engine::Task<> FornWheelCarState::Enter() {
    if (!cameraController || !wheelFocusPoint) co_return;
    // Read through references after each wait: the step or the camera may be gone by then.
    engine::Ref<FornWheelCarState> self(this);
    engine::Ref<CameraResize> cam = cameraController;

    // The fade runs beside the zoom; both take zoomInDuration.
    FadeController::Instance->FadeIn(zoomInDuration).Forget();
    auto zoomIn = cam->ZoomTo(wheelFocusPoint->transform(), zoomInSize, zoomInDuration);
    co_await zoomIn;
    auto home = cam->ZoomBack(0.0f);
    co_await home;
    cam->transform().SetPosition(kCameraHome);

    self->GameState::Enter().Forget();
    self->gameObject().SetActive(true);
    auto fadeOut = FadeController::Instance->FadeOut(1.0f);
    co_await fadeOut;
}

void FornWheelCarState::OnSelectWheel(int index) { SwapWheel(index == 1 ? ToolType::Wheel_1 : ToolType::Wheel_2); }

void FornWheelCarState::SwapWheel(ToolType kind) {
    engine::Ref<engine::GameObject> wheel = GetToolSelected(kind);
    namespace tw = engine::tween;
    // Each part starts where the one before ended; the end points are read now.
    engine::Transform& broken = breakWhee->transform();
    auto swap = tw::Sequence();
    swap.Append(tw::MoveY(broken, broken.position().y - kDropDepth, kDropDuration));
    swap.Append(tw::MoveX(broken, kDriveOffX, kRollDuration));
    // A kind missing from the tool table faults here: the broken wheel still
    // leaves, but nothing comes in and the step is never done.
    swap.Append(tw::MoveX(wheel->transform(), wheel_installedPos->transform().position().x, kRollDuration));
    swap.Append(tw::MoveY(wheel->transform(), wheel_installedPos->transform().position().y, kDropDuration));
    swap.OnComplete([this] {
        OnCompletedEvent.Invoke();
        Complete();
    });
}

void FornWheelCarState::Reflect(engine::TypeInfo<FornWheelCarState>& t) {
    t.Base<GameState>();
    t.Field("breakWhee", &FornWheelCarState::breakWhee);
    t.Field("wheel_1", &FornWheelCarState::wheel_1);
    t.Field("wheel_2", &FornWheelCarState::wheel_2);
    t.Field("wheel_installedPos", &FornWheelCarState::wheel_installedPos);
    t.Field("cameraController", &FornWheelCarState::cameraController);
    t.Field("wheelFocusPoint", &FornWheelCarState::wheelFocusPoint);
    t.Field("zoomInSize", &FornWheelCarState::zoomInSize);
    t.Field("zoomInDuration", &FornWheelCarState::zoomInDuration);
    t.Field("zoomOutDuration", &FornWheelCarState::zoomOutDuration);
    t.Field("OnCompletedEvent", &FornWheelCarState::OnCompletedEvent);
    t.Method("OnSelectWheel", &FornWheelCarState::OnSelectWheel);
}

ENGINE_REGISTER_TYPE(FornWheelCarState, "FornWheelCarState")
