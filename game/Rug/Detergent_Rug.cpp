/*
 * Drives the detergent bottle through a drag: the start begins a tilt, and its completion sets
 * isCleaning, the flag that lets drag moves carry the bottle and lay detergent on the scratch
 * card. Progress is read back from the card after each step and passed to the bar and to
 * OnProgress listeners. Drag moves and the release both test it against reqPercent, and either can
 * end the step through Disable. The card's geometry must have been measured before strokes are
 * converted to card pixels.
 */
#include "game/Rug/Detergent_Rug.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void Detergent_Rug::Start() {
    // The bar is reset and the card object switched on before the card check, so both happen even
    // when setup stops there.
    if (processUI) processUI->UpdateProgress(0);
    if (cardManager) cardManager->gameObject().SetActive(true);
    if (!HasCard()) {
        engine::Log::Warning(gameObject().name + ": ⚠️ Chưa gán ScratchCardManager hoặc Card!");
        return;
    }
    // The card's own camera wins over the main one. It has to be chosen before
    // InitScratchGeometry, which passes it on.
    mainCam = cardManager->Card->MainCamera ? cardManager->Card->MainCamera.get() : engine::Camera::main();
    if (!_audioSource) {
        _audioSource = GetComponent<engine::AudioSource>();
        if (!_audioSource) _audioSource = &gameObject().AddComponent<engine::AudioSource>();
    }
    InitScratchGeometry();
}

void Detergent_Rug::InitScratchGeometry() {
    if (!HasCard()) return;
    surface = cardManager->Card->Surface;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Card, *cardManager->Card, mainCam.get(), imageSize,
                                      boundsSize, isCanvasOverlay, triangle);
}

void Detergent_Rug::Init(engine::Ref<Vantrel::ScratchCardManager> card) {
    cardManager = card;
    if (cardManager && cardManager->Progress) cardManager->Progress->ResetProgress();
    if (processUI) processUI->UpdateProgress(0);
}

// Reads 0 without a card or a progress meter, so a release then cannot reach a positive
// reqPercent.
float Detergent_Rug::CardProgress() const {
    return cardManager && cardManager->Progress ? cardManager->Progress->GetProgress() : 0.0f;
}

void Detergent_Rug::OnDraggingStart() {
    if (isCleaning) return;
    Tool::OnDraggingStart();
    ScratchBrush::NewStroke({lastScratchPos, hasLastPos});
    if (effectOb) effectOb->Play();
    if (detergentClip && _audioSource) {
        _audioSource->clip = detergentClip;
        _audioSource->loop = true;
        _audioSource->Play();
    }
    // The tilt back from an earlier release may still be running, and two rotations would pull on
    // the same transform.
    engine::tween::Kill(transform());
    engine::Ref<Detergent_Rug> self = this;
    engine::tween::Rotate(transform(), {0, 0, endRotation}, rotationSpeed)
        .SetEase(Ease::InOutSine)
        .OnComplete([self] {
            // Pouring starts here, rotationSpeed seconds after the drag began; until then
            // OnDragging neither moves the bottle nor marks the card.
            if (self) self->isCleaning = true;
        });
}

void Detergent_Rug::OnDragging(Vector3 position) {
    Tool::OnDragging(position);
    if (!isCleaning || !HasCard()) return;
    transform().SetPosition(ScratchBrush::Follow(transform().position(), position, 15.0f, engine::Time::deltaTime()));
    if (brushPos) {
        const Vector2 pixel = Helper::WorldToScratchPixel(brushPos->position(), cardManager, isCanvasOverlay,
                                                          boundsSize, imageSize, triangle);
        ScratchBrush::StrokeStep(*cardManager->Card, pixel, {lastScratchPos, hasLastPos},
                                 ScratchBrush::LineRule::Beyond(5));
    }
    if (!cardManager->Progress) return;
    const float p = cardManager->Progress->GetProgress();
    // Compares with the last reported value, not the last frame, so slow gains add up. From 0.500,
    // readings of 0.5004 and 0.5008 are skipped and 0.5012 is reported.
    if (std::fabs(p - currentProgress) <= 0.001f) return;
    currentProgress = p;
    if (processUI) processUI->UpdateProgress(p);
    OnProgress.Invoke(p);
    if (p >= reqPercent) Disable();
}

void Detergent_Rug::OnDraggingEnd() {
    if (!isCleaning) return;
    if (_audioSource) _audioSource->Stop();
    isCleaning = false;
    engine::tween::Kill(transform());
    engine::tween::Rotate(transform(), {0, 0, startRotation}, rotationSpeed).SetEase(Ease::InOutSine);
    // Measured afresh because the gate in OnDragging can hold back the last small gain: after a
    // report at 0.9795, a reading of 0.9801 passes 0.98 but is only noticed here.
    if (CardProgress() >= reqPercent)
        Disable();
    else
        Tool::OnDraggingEnd();
}

void Detergent_Rug::Disable() {
    if (HasCard()) cardManager->Card->FillInstantly();
    if (processUI) processUI->SetComplete();
    // Also drops the return tilt that OnDraggingEnd has just begun, so the bottle settles at 0
    // instead of startRotation.
    engine::tween::Kill(transform());
    engine::tween::Rotate(transform(), {0, 0, 0}, 0.25f);
    if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
    if (effectOb) effectOb->Stop();
    Tool::Disable();
}

void Detergent_Rug::Reflect(engine::TypeInfo<Detergent_Rug>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &Detergent_Rug::cardManager);
    t.Field("effectOb", &Detergent_Rug::effectOb);
    t.Field("brushPos", &Detergent_Rug::brushPos);
    t.Field("startRotation", &Detergent_Rug::startRotation);
    t.Field("endRotation", &Detergent_Rug::endRotation);
    t.Field("rotationSpeed", &Detergent_Rug::rotationSpeed);
    t.Field("powderDelay", &Detergent_Rug::powderDelay);
    t.Field("detergentClip", &Detergent_Rug::detergentClip);
    t.Field("reqPercent", &Detergent_Rug::reqPercent);
    t.Field("_audioSource", &Detergent_Rug::_audioSource);
    t.Field("mainCam", &Detergent_Rug::mainCam);
    t.Field("imageSize", &Detergent_Rug::imageSize);
    t.Field("boundsSize", &Detergent_Rug::boundsSize);
    t.Field("isCanvasOverlay", &Detergent_Rug::isCanvasOverlay);
    t.Method("Init", &Detergent_Rug::Init);
}

ENGINE_REGISTER_TYPE(Detergent_Rug, "Detergent_Rug")
