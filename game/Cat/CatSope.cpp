/*
 * Lets the player rub a sponge over a scratch card to lay soap on or take it off. Pointer events
 * move the sponge and draw strokes on the card, whose progress comes back through MaskProgress.
 * That method drives the bar, and at the threshold it locks the step and starts CompleteRoutine.
 * The routine stops the effects, sends the sponge out and invokes OnComp. Start has to run before
 * the first drag, because it prepares the geometry that the strokes use.
 */
#include "game/Cat/CatSope.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/CatAnimatorController.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::tween::Ease;
using Mode = Vantrel::ScratchCard::ScratchMode;

namespace {
// Spares the callers the null test, so the step also runs without a cat in the scene.
void SetCatWorking(bool on) {
    if (CatAnimatorController::controller) CatAnimatorController::controller->SetCatWorking(on);
}
}  // namespace

// Listens only when both the manager and its Progress are set; OnDisable makes the same test and
// removes the handler.
void CatSope::OnEnable() {
    if (_ScratchCardManager && _ScratchCardManager->Progress)
        _ScratchCardManager->Progress->OnProgress.Add(this, &CatSope::MaskProgress);
}

void CatSope::OnDisable() {
    if (_ScratchCardManager && _ScratchCardManager->Progress)
        _ScratchCardManager->Progress->OnProgress.Remove(this, &CatSope::MaskProgress);
}

void CatSope::Start() {
    // The card manager's camera takes precedence and the main camera is the fallback. The manager
    // and its Card are required from here on.
    mainCam = _ScratchCardManager->MainCamera ? _ScratchCardManager->MainCamera.get() : engine::Camera::main();
    // The sizes, overlay flag and triangle passed here are the ones OnDrag later hands to
    // WorldToScratchPixel.
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Texture, *_ScratchCardManager->Card, mainCam.get(),
                                      imageSize, boundsSize, isCanvasOverlay, triangle);
    if (Sponge && PosIn)
        engine::tween::Move(*Sponge, PosIn->position(), 0.8f).SetEase(Ease::InOutSine);
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
}

void CatSope::OnPointerDown(engine::PointerEventData&) {
    if (isCompleted) return;
    isScrubbing = true;
    // NewStroke gets the same three stroke fields that StrokeStep works with during the drag.
    ScratchBrush::NewStroke({lastScratchPos, hasLastScratch, &accDistance});
    if (animator) animator->SetEnabled(true);
    SetCatWorking(true);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
    if (rubClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(rubClip);
    if (Particles) Particles->Play();
}

void CatSope::OnDrag(engine::PointerEventData& e) {
    if (!isScrubbing || isCompleted || !Sponge || !mainCam) return;
    engine::Transform& sponge = *Sponge;
    const engine::Vector3 target = ScratchBrush::PointerWorld(*mainCam, e.position, sponge.position().z);
    sponge.SetPosition(ScratchBrush::Follow(sponge.position(), target, 30.0f, engine::Time::deltaTime()));
    // The pixel is taken from the sponge's new position and not from the pointer, so the card is
    // rubbed where the sponge is drawn even while it trails the finger.
    const engine::Vector2 pixel = Helper::WorldToScratchPixel(sponge.position(), _ScratchCardManager,
                                                              isCanvasOverlay, boundsSize, imageSize, triangle);
    ScratchBrush::StrokeStep(*_ScratchCardManager->Card, pixel, {lastScratchPos, hasLastScratch, &accDistance},
                             ScratchBrush::LineRule::Accumulated(brushSpacing, lineMinDistance));
}

// Runs after completion as well. CompleteRoutine leaves the sponge's animator alone, so it is this
// release that switches it off.
void CatSope::OnPointerUp(engine::PointerEventData&) {
    isScrubbing = false;
    if (animator) animator->SetEnabled(false);
    SetCatWorking(false);
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (Particles) Particles->Stop();
}

void CatSope::MaskProgress(float p) {
    if (isCompleted) return;
    const bool restore = scatchMode == Mode::Restore;
    if (processUI) processUI->UpdateProgress(restore ? 1.0f - p : p);
    const bool done = restore ? p <= progressValue : p >= progressValue;
    if (!done) return;
    // Set before the routine starts, so another progress report cannot start it a second time.
    isCompleted = true;
    if (processUI) processUI->SetComplete();
    StartRoutine(CompleteRoutine());
}

engine::Routine CatSope::CompleteRoutine() {
    // The finger may still be down at this point, so the effects that OnPointerDown began are
    // stopped here without waiting for the release.
    isScrubbing = false;
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    if (Particles) Particles->Stop();
    SetCatWorking(false);
    if (CatAnimatorController::controller)
        CatAnimatorController::controller->PlayAnimation(CatAnimatorController::CatState::Happy);
    co_await engine::WaitSeconds{0.2f};
    // Only Erase fades the visual, clearing what the sponge left behind; in Restore the soap just
    // laid has to stay. The fade is not awaited and runs alongside the sponge's exit.
    if (scatchMode == Mode::Erase && visual) engine::tween::Fade(*visual, 0.0f, 0.25f);
    // With a sponge and an exit position, OnComp follows the 1 s move, about 1.2 s after the
    // routine starts. Without them it is invoked right after the 0.2 s wait, so the step still
    // ends.
    if (Sponge && PosOut) {
        // The tween may outlast this component, so the callback tests a Ref and does not use
        // `this` directly.
        engine::Ref<CatSope> self = this;
        engine::tween::Move(*Sponge, PosOut->position(), 1.0f).SetEase(Ease::InOutSine).OnComplete([self] {
            if (self) self->OnComp.Invoke();
        });
    } else {
        OnComp.Invoke();
    }
}

// Stroke state, card geometry and the two progress flags are left out, since they are set while
// the step runs.
void CatSope::Reflect(engine::TypeInfo<CatSope>& t) {
    t.Base<engine::Component>();
    t.Field("_ScratchCardManager", &CatSope::_ScratchCardManager);
    t.Field("brushSpacing", &CatSope::brushSpacing);
    t.Field("lineMinDistance", &CatSope::lineMinDistance);
    t.Field("progressValue", &CatSope::progressValue);
    t.Field("Sponge", &CatSope::Sponge);
    t.Field("PosIn", &CatSope::PosIn);
    t.Field("PosOut", &CatSope::PosOut);
    t.Field("Particles", &CatSope::Particles);
    t.Field("rubClip", &CatSope::rubClip);
    t.Field("OnComp", &CatSope::OnComp);
    t.Field("animator", &CatSope::animator);
    t.Field("visual", &CatSope::visual);
    t.Field("processUI", &CatSope::processUI);
    t.Field("mainCam", &CatSope::mainCam);
    t.Field("scatchMode", &CatSope::scatchMode);
}

ENGINE_REGISTER_TYPE(CatSope, "CatSope")
