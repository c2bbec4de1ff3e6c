/*
 * Turns pointer events into a spray: pressing starts the effects and a stroke, dragging moves the
 * gun and stamps the card under WaterHitPoint, and releasing stops it all and sends the gun home.
 * The card's progress comes back through OnScratchProgress, which ends the work once and runs
 * CompleteRoutine up to OnComplete. Start must have measured the surface before Spray can map the
 * hit point to a pixel. The stroke fields are shared by StartSpray, Spray and StopSpray.
 */
#include "game/Cat/WaterGun.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/CatAnimatorController.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::tween::Ease;

namespace {
void SetCatWorking(bool on) {
    if (CatAnimatorController::controller) CatAnimatorController::controller->SetCatWorking(on);
}
}  // namespace

void WaterGun::OnEnable() {
    if (_ScratchCardManager && _ScratchCardManager->Progress) {
        _ScratchCardManager->Progress->OnProgress.Add(this, &WaterGun::OnScratchProgress);
        // Set only after a real Add, so OnDisable removes nothing that was not added.
        subscribed = true;
    }
}

void WaterGun::OnDisable() {
    if (subscribed && _ScratchCardManager && _ScratchCardManager->Progress)
        _ScratchCardManager->Progress->OnProgress.Remove(this, &WaterGun::OnScratchProgress);
    subscribed = false;
    // Disabling in the middle of a press may bring no pointer up, so the vibration is ended here
    // too.
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
}

void WaterGun::Start() {
    if (!_ScratchCardManager) {
        engine::Log::Error("WaterGun: _ScratchCardManager is null!");
        SetEnabled(false);
        return;
    }
    mainCam = _ScratchCardManager->MainCamera ? _ScratchCardManager->MainCamera.get() : engine::Camera::main();
    // Without a card there is nothing to measure, and Spray returns early for the same reason.
    if (!_ScratchCardManager->Card) return;
    surface = _ScratchCardManager->Card->Surface;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Texture, *_ScratchCardManager->Card, mainCam.get(),
                                      imageSize, boundsSize, isCanvasOverlay, triangle);
}

void WaterGun::OnPointerDown(engine::PointerEventData& e) {
    if (isComplete) return;
    if (Vibrater && MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, true);
    StartSpray(e.position);
    if (particle) particle->SetActive(true);
    if (animator) animator->SetEnabled(true);
    // A return move from the last release may still be running and would pull the gun away from
    // the finger.
    if (Gun) engine::tween::Kill(*Gun);
}

void WaterGun::StartSpray(engine::Vector2 screenPosition) {
    // Forgets the last stamp, so the new stroke opens with a hole instead of a line drawn from
    // where the finger last lifted.
    ScratchBrush::NewStroke({lastScratchPos, hasLastScratch, &accDistance});
    isSpraying = true;
    SetCatWorking(true);
    if (SoundManager::instance) SoundManager::instance->PlaySFXLoop(SpraySound);
    // The gun moves first, so a hit point carried by it is read at its new place.
    MoveGunWithFinger(screenPosition);
    Spray();
}

void WaterGun::OnDrag(engine::PointerEventData& e) {
    if (!isSpraying || isComplete) return;
    MoveGunWithFinger(e.position);
    Spray();
}

void WaterGun::MoveGunWithFinger(engine::Vector2 screenPosition) {
    if (!Gun || !mainCam) return;
    engine::Transform& gun = *Gun;
    // The gun's own z sets the depth, so the target lies in the plane the gun already moves in.
    const engine::Vector3 target = ScratchBrush::PointerWorld(*mainCam, screenPosition, gun.position().z);
    gun.SetPosition(ScratchBrush::Follow(gun.position(), target, toolMoveSpeed, engine::Time::deltaTime()));
}

void WaterGun::Spray() {
    if (!WaterHitPoint || !_ScratchCardManager || !_ScratchCardManager->Card) return;
    // The stamp goes where the water lands, not under the finger; the gun lags behind the finger,
    // and the washed trail lags with it.
    const engine::Vector2 pixel = Helper::WorldToScratchPixel(WaterHitPoint->position(), _ScratchCardManager,
                                                              isCanvasOverlay, boundsSize, imageSize, triangle);
    ScratchBrush::StrokeStep(*_ScratchCardManager->Card, pixel, {lastScratchPos, hasLastScratch, &accDistance},
                             ScratchBrush::LineRule::Accumulated(brushSpacing, lineMinDistance));
}

// The effects stop even after completion, since the finger may still be down when the card is
// finished. Only the move home is skipped then, because CompleteRoutine runs its own.
void WaterGun::OnPointerUp(engine::PointerEventData&) {
    if (particle) particle->SetActive(false);
    if (animator) animator->SetEnabled(false);
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    StopSpray();
    if (isComplete || !Gun) return;
    engine::tween::Kill(*Gun);
    engine::tween::LocalMove(*Gun, {0, 0, 0}, 0.3f).SetEase(Ease::OutSine);
}

void WaterGun::StopSpray() {
    isSpraying = false;
    // Clears the stroke on the way out as well, so no stamp position outlives the spray.
    ScratchBrush::NewStroke({lastScratchPos, hasLastScratch, &accDistance});
    SetCatWorking(false);
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
}

void WaterGun::OnScratchProgress(float p) {
    if (p < 0.98f || isComplete) return;
    // Set before the routine starts, so later progress reports cannot start a second one; it also
    // makes OnDrag and OnPointerDown ignore the finger.
    isComplete = true;
    engine::Log::Info("Completed Water Gun");
    StartRoutine(CompleteRoutine());
}

engine::Routine WaterGun::CompleteRoutine() {
    StopSpray();
    co_await engine::WaitSeconds{0.1f};
    if (Gun) engine::tween::LocalMove(*Gun, {0, 0, 0}, 0.3f).SetEase(Ease::InOutSine);
    // The gun starts home at 0.1 s and OnComplete fires at about 0.3 s, while the 0.3 s move still
    // has about 0.1 s to run.
    co_await engine::WaitSeconds{0.2f};
    OnComplete.Invoke();
}

// The measured sizes, the triangle and the stroke state are left out: Start and the pointer
// handlers fill them at run time.
void WaterGun::Reflect(engine::TypeInfo<WaterGun>& t) {
    t.Base<engine::Component>();
    t.Field("_ScratchCardManager", &WaterGun::_ScratchCardManager);
    t.Field("brushSpacing", &WaterGun::brushSpacing);
    t.Field("lineMinDistance", &WaterGun::lineMinDistance);
    t.Field("Gun", &WaterGun::Gun);
    t.Field("WaterHitPoint", &WaterGun::WaterHitPoint);
    t.Field("particle", &WaterGun::particle);
    t.Field("toolMoveSpeed", &WaterGun::toolMoveSpeed);
    t.Field("SpraySound", &WaterGun::SpraySound);
    t.Field("animator", &WaterGun::animator);
    t.Field("OnComplete", &WaterGun::OnComplete);
    t.Field("isComplete", &WaterGun::isComplete);
    t.Field("mainCam", &WaterGun::mainCam);
    t.Field("Vibrater", &WaterGun::Vibrater);
}

ENGINE_REGISTER_TYPE(WaterGun, "WaterGun")
