/*
 * Wipes the scratch card with a spinning brush that trails the finger. Start picks the camera and
 * prepares the geometry that OnDragging later needs to turn the brush position into card pixels.
 * Each drag step moves the tool, stamps the card and then reads the progress, which ends the job
 * when high enough. lastScratchPos and hasLastPos carry a stroke from one step to the next, and
 * NewStroke breaks it. brushTween holds either the endless spin or the turn back to rest, so it is
 * killed before another one starts.
 */
#include "game/Window/Window_RodCleaner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void Window_RodCleaner::Start() {
    // The card's own camera comes first, the main one is the fallback. It has to be set before
    // InitScratchGeometry, which passes it on.
    mainCam = HasCard() && cardManager->Card->MainCamera ? cardManager->Card->MainCamera.get() : engine::Camera::main();
    InitScratchGeometry();
    engine::Ref<Window_RodCleaner> self = this;
    // Dragging is allowed only after half a second; the Ref covers a tool destroyed in the
    // meantime.
    engine::tween::DelayedCall(0.5f, [self] {
        if (self) self->IsDraggable(true);
    });
}

// Without a card the geometry keeps its old values; OnDragging makes the same test before it uses
// them.
void Window_RodCleaner::InitScratchGeometry() {
    if (!HasCard()) return;
    surface = cardManager->Card->Surface;
    imageSize = cardManager->Card->imageSize;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Card, *cardManager->Card, mainCam.get(), imageSize,
                                      boundsSize, isCanvasOverlay, triangle);
}

// Called wherever contact breaks off, so that the next stamp does not continue from the old
// position.
void Window_RodCleaner::NewStroke() { ScratchBrush::NewStroke({lastScratchPos, hasLastPos}); }

void Window_RodCleaner::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (buffingClip && SoundManager::instance) SoundManager::instance->PlaySFX(buffingClip);
    NewStroke();
    isCleaning = true;
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, true);
    SpinOn();
}

void Window_RodCleaner::SpinOn() {
    // A spin already running is left alone; restarting it would make the brush jump back to the
    // start of its turn.
    if (!_brushTr || _brushRotate) return;
    _brushRotate = true;
    brushTween.Kill();
    // One full turn takes 0.3 s and repeats without end. The linear ease keeps the speed even
    // where one turn meets the next.
    brushTween = engine::tween::LocalRotate(*_brushTr, {0, 0, 360}, 0.3f, engine::tween::RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, engine::tween::LoopType::Restart);
}

void Window_RodCleaner::SpinOff() {
    _brushRotate = false;
    brushTween.Kill();
    if (_brushTr) brushTween = engine::tween::LocalRotate(*_brushTr, {0, 0, 0}, 0.3f).SetEase(Ease::OutSine);
}

void Window_RodCleaner::OnDragging(Vector3 position) {
    Tool::OnDragging(position);
    transform().SetPosition(ScratchBrush::Follow(transform().position(), position, 10.0f, engine::Time::deltaTime()));
    if (!HasCard()) return;
    if (_brushTr) {
        // The brush's position is what gets wiped, not the finger's, since the tool lags behind
        // the finger.
        const Vector2 pixel = Helper::WorldToScratchPixel(_brushTr->position(), cardManager, isCanvasOverlay,
                                                          boundsSize, imageSize, triangle);
        if (ScratchBrush::StrokeStep(*cardManager->Card, pixel, {lastScratchPos, hasLastPos},
                                     ScratchBrush::LineRule::Either(brushSpacing, lineMinDistance)) !=
            ScratchBrush::Stamp::None)
            engine::Log::Info("Scratch");
    }
    if (!cardManager->Progress) return;
    const float p = cardManager->Progress->GetProgress();
    // At 0.97 the drag simply goes on. From 0.98 the card vanishes first, then the tool shuts
    // down, and the listeners are called last, when both are done.
    if (p < 0.98f) return;
    cardManager->gameObject().SetActive(false);
    Disable();
    OnProgress.Invoke(p);
}

void Window_RodCleaner::OnDraggingEnd() {
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    Tool::OnDraggingEnd();
    // Must come before SpinOff: StopCleaning kills brushTween, and in the other order it would
    // kill the turn back to rest.
    StopCleaning();
    SpinOff();
}

void Window_RodCleaner::StopCleaning() {
    if (!isCleaning) return;
    isCleaning = false;
    NewStroke();
    brushTween.Kill();
    if (effectOb) effectOb->SetActive(false);
}

// Touching alone shows nothing; the effect needs a running drag as well. Stay events come through
// here too, so it appears on the next one after the drag begins.
void Window_RodCleaner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Top") return;
    isTouchingSurface = true;
    if (isCleaning && effectOb) effectOb->SetActive(true);
}

void Window_RodCleaner::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Top") return;
    isTouchingSurface = false;
    if (effectOb) effectOb->SetActive(false);
    // Leaving the top ends the stroke even though the drag may go on.
    NewStroke();
}

// The job can finish in the middle of a drag, so the cleaning state, the effect and the vibration
// are ended here without waiting for the release.
void Window_RodCleaner::Disable() {
    Tool::Disable();
    StopCleaning();
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
}

void Window_RodCleaner::Reflect(engine::TypeInfo<Window_RodCleaner>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &Window_RodCleaner::cardManager);
    t.Field("_matchineTr", &Window_RodCleaner::_matchineTr);
    t.Field("_brushTr", &Window_RodCleaner::_brushTr);
    t.Field("effectOb", &Window_RodCleaner::effectOb);
    t.Field("buffingClip", &Window_RodCleaner::buffingClip);
    t.Field("buffingProcessClip", &Window_RodCleaner::buffingProcessClip);
    t.Field("brushSpacing", &Window_RodCleaner::brushSpacing);
    t.Field("lineMinDistance", &Window_RodCleaner::lineMinDistance);
    t.Field("mainCam", &Window_RodCleaner::mainCam);
    t.Field("imageSize", &Window_RodCleaner::imageSize);
    t.Field("boundsSize", &Window_RodCleaner::boundsSize);
    t.Field("isCanvasOverlay", &Window_RodCleaner::isCanvasOverlay);
}

ENGINE_REGISTER_TYPE(Window_RodCleaner, "Window_RodCleaner")
