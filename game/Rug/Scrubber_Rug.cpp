/*
 * Runs the scrubber from grab to finish: a drag start turns on vibration, sound, effect and an
 * endless wobble, and each drag move pulls the tool along and scratches the card beneath the
 * effect object. Progress from the card feeds the bar and the OnProgress listeners. Reaching
 * reqPercent or letting go leads to Disable, which fills the card and undoes what the drag start
 * switched on. Start and Init both measure the card's geometry, which the pixel conversion relies
 * on.
 */
#include "game/Rug/Scrubber_Rug.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void Scrubber_Rug::Start() {
    if (!HasCard()) {
        engine::Log::Warning(gameObject().name + ": ⚠️ Chưa gán ScratchCardManager hoặc Card!");
        return;
    }
    // Chosen before the geometry is measured, since the measuring takes this camera; the main
    // camera is only a fallback.
    mainCam = cardManager->Card->MainCamera ? cardManager->Card->MainCamera.get() : engine::Camera::main();
    if (!_audioSource) {
        _audioSource = GetComponent<engine::AudioSource>();
        if (!_audioSource) _audioSource = &gameObject().AddComponent<engine::AudioSource>();
    }
    // Hidden until a drag begins; OnDraggingStart shows it and Disable hides it again.
    if (effectOb) effectOb->SetActive(false);
    InitScratchGeometry();
}

void Scrubber_Rug::InitScratchGeometry() {
    if (!HasCard()) return;
    surface = cardManager->Card->Surface;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Card, *cardManager->Card, mainCam.get(), imageSize,
                                      boundsSize, isCanvasOverlay, triangle);
}

void Scrubber_Rug::Init(engine::Ref<Vantrel::ScratchCardManager> card) {
    cardManager = card;
    if (cardManager && cardManager->Progress) cardManager->Progress->ResetProgress();
    if (processUI) processUI->UpdateProgress(0);
    // Image size, bounds and triangle belong to one card, so a new card needs them measured again
    // before the next stroke.
    InitScratchGeometry();
}

void Scrubber_Rug::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, true);
    // The stroke state is reset so the first mark of this drag is not tied to where an earlier one
    // ended.
    ScratchBrush::NewStroke({lastScratchPos, hasLastPos});
    if (effectOb) effectOb->SetActive(true);
    if (scrubberClip && _audioSource) {
        _audioSource->clip = scrubberClip;
        _audioSource->loop = true;
        _audioSource->Play();
    }
    // Loops without end, 0.4 seconds out and 0.4 back, so a full swing takes 0.8 seconds. It never
    // completes by itself; Disable has to kill it.
    engine::tween::Rotate(transform(), {0, 0, 10}, 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Scrubber_Rug::OnDragging(Vector3 position) {
    Tool::OnDragging(position);
    if (!HasCard()) return;
    transform().SetPosition(ScratchBrush::Follow(transform().position(), position, moveSpeed, engine::Time::deltaTime()));
    // The scratch point is the effect's position, not the pointer's. Without an effect object
    // nothing is scratched, though progress is still read below.
    if (effectOb) {
        const Vector2 pixel = Helper::WorldToScratchPixel(effectOb->transform().position(), cardManager,
                                                          isCanvasOverlay, boundsSize, imageSize, triangle);
        ScratchBrush::StrokeStep(*cardManager->Card, pixel, {lastScratchPos, hasLastPos},
                                 ScratchBrush::LineRule::Beyond(distThreshold));
    }
    if (!cardManager->Progress) return;
    const float p = cardManager->Progress->GetProgress();
    // Small changes wait until they sum to more than 0.001 since the last report: after 0.300, a
    // reading of 0.3009 is ignored and 0.302 goes out. The finish test sits behind this gate as
    // well.
    if (std::fabs(p - currentProgress) <= 0.001f) return;
    currentProgress = p;
    if (processUI) processUI->UpdateProgress(p);
    OnProgress.Invoke(p);
    if (p < reqPercent) return;
    if (processUI) processUI->SetComplete();
    Disable();
}

void Scrubber_Rug::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    // No progress test here: with a card assigned, one release ends the step and Disable fills in
    // what was left.
    if (HasCard()) Disable();
}

void Scrubber_Rug::Disable() {
    // Repeated from OnDraggingEnd because OnDragging can also come here, while the drag is still
    // on.
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    if (HasCard()) cardManager->Card->FillInstantly();
    // The wobble must go first, or it would keep turning the transform against the rotation back
    // to 0.
    engine::tween::Kill(transform());
    engine::tween::Rotate(transform(), {0, 0, 0}, 0.25f);
    if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
    if (effectOb) effectOb->SetActive(false);
    Tool::Disable();
}

void Scrubber_Rug::Reflect(engine::TypeInfo<Scrubber_Rug>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &Scrubber_Rug::cardManager);
    t.Field("effectOb", &Scrubber_Rug::effectOb);
    t.Field("scrubberClip", &Scrubber_Rug::scrubberClip);
    t.Field("moveSpeed", &Scrubber_Rug::moveSpeed);
    t.Field("distThreshold", &Scrubber_Rug::distThreshold);
    t.Field("reqPercent", &Scrubber_Rug::reqPercent);
    t.Field("_audioSource", &Scrubber_Rug::_audioSource);
    t.Field("mainCam", &Scrubber_Rug::mainCam);
    t.Field("imageSize", &Scrubber_Rug::imageSize);
    t.Field("boundsSize", &Scrubber_Rug::boundsSize);
    t.Field("isCanvasOverlay", &Scrubber_Rug::isCanvasOverlay);
    t.Method("Init", &Scrubber_Rug::Init);
}

ENGINE_REGISTER_TYPE(Scrubber_Rug, "Scrubber_Rug")
