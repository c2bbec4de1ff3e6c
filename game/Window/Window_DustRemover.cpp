#include "game/Window/Window_DustRemover.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using Rigid = VibrationType::vibType;

bool Window_DustRemover::HasCard() const { return cardManager && cardManager->Card; }

void Window_DustRemover::Start() {
    mainCam = HasCard() && cardManager->Card->MainCamera ? cardManager->Card->MainCamera.get() : engine::Camera::main();
    if (effectOb) effectOb->SetActive(false);
    if (!HasCard()) {
        engine::Log::Warning(gameObject().name + ": Chưa gán ScratchCardManager hoặc Card!");
        return;
    }
    InitScratchGeometry();
    if (processUI) processUI->UpdateProgress(0);
    removeCount = 0;
}

void Window_DustRemover::InitScratchGeometry() {
    if (!HasCard()) return;
    surface = cardManager->Card->Surface;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Card, *cardManager->Card, mainCam.get(), imageSize,
                                      boundsSize, isCanvasOverlay, triangle);
}

void Window_DustRemover::OnDisable() {
    Tool::OnDisable();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
}

void Window_DustRemover::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (effectOb) effectOb->SetActive(true);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(Rigid::rigid, true);
    if (_machinePlayClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(_machinePlayClip);
    ScratchBrush::NewStroke({lastScratchPos, hasLastPos});
    isCleaning = true;
}

void Window_DustRemover::OnDragging(Vector3 position) {
    Tool::OnDragging(position);
    if (!HasCard() || !isCleaning) return;
    transform().SetPosition(ScratchBrush::Follow(transform().position(), position, 15.0f, engine::Time::deltaTime()));
    if (effectOb) {
        const Vector2 pixel = Helper::WorldToScratchPixel(effectOb->transform().position(), cardManager,
                                                          isCanvasOverlay, boundsSize, imageSize, triangle);
        // One pulse per line; that request also ends the loop begun at the drag start.
        if (ScratchBrush::StrokeStep(*cardManager->Card, pixel, {lastScratchPos, hasLastPos},
                                     ScratchBrush::LineRule::Beyond(5)) == ScratchBrush::Stamp::Line &&
            MyVibrator::instance)
            MyVibrator::instance->Vibrate(Rigid::rigid, false);
    }
    if (!cardManager->Progress) return;
    const float p = cardManager->Progress->GetProgress();
    if (std::fabs(p - currentProgress) <= 0.001f) return;
    currentProgress = p;
    OnProgress.Invoke(p, removeCount);
    ShowProgress();
    TryComplete();
}

void Window_DustRemover::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isCleaning || other.gameObject().tag != "algae") return;
    ++removeCount;
    if (_algaeTriggerClip && SoundManager::instance) SoundManager::instance->PlaySFX(_algaeTriggerClip);
    // A pickup touched again while it falls keeps the body it already has.
    engine::GameObject& pickup = other.gameObject();
    auto* body = pickup.GetComponent<engine::Rigidbody2D>();
    if (!body) body = &pickup.AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Dynamic;
    other.isTrigger = true;
    engine::Ref<engine::GameObject> fallen = pickup;
    engine::tween::DelayedCall(2.0f, [fallen] {
        if (fallen) fallen->SetActive(false);
    });
    OnProgress.Invoke(currentProgress, removeCount);
    ShowProgress();
    TryComplete();
}

float Window_DustRemover::AlgaeShare() const {
    return totalAlgae <= 0 ? 1.0f : static_cast<float>(removeCount) / static_cast<float>(totalAlgae);
}

float Window_DustRemover::CalculateTotalProgress() const { return (currentProgress + AlgaeShare()) / 2.0f; }

void Window_DustRemover::ShowProgress() {
    if (processUI) processUI->UpdateProgress((currentProgress + AlgaeShare()) * 0.5f);
}

void Window_DustRemover::TryComplete() {
    if (currentProgress < reqPercent || removeCount < totalAlgae) return;
    if (processUI) processUI->SetComplete();
    if (HasCard()) cardManager->Card->FillInstantly();
    if (renderer) {
        engine::Ref<engine::GameObject> dust = renderer->gameObject();
        engine::tween::Fade(*renderer, 0.0f, 0.2f).OnComplete([dust] {
            if (dust) dust->SetActive(false);
        });
    }
    StopCleaning();
    Tool::Disable();
}

void Window_DustRemover::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    StopCleaning();
}

void Window_DustRemover::StopCleaning() {
    if (!isCleaning) return;
    isCleaning = false;
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (effectOb) effectOb->SetActive(false);
}

void Window_DustRemover::Disable() {
    if (HasCard()) cardManager->Card->FillInstantly();
    if (processUI) processUI->SetComplete();
    StopCleaning();
    Tool::Disable();
}

void Window_DustRemover::Reflect(engine::TypeInfo<Window_DustRemover>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &Window_DustRemover::cardManager);
    t.Field("effectOb", &Window_DustRemover::effectOb);
    t.Field("_machinePlayClip", &Window_DustRemover::_machinePlayClip);
    t.Field("_algaeTriggerClip", &Window_DustRemover::_algaeTriggerClip);
    t.Field("renderer", &Window_DustRemover::renderer);
    t.Field("removeCount", &Window_DustRemover::removeCount);
    t.Field("totalAlgae", &Window_DustRemover::totalAlgae);
    t.Field("reqPercent", &Window_DustRemover::reqPercent);
    t.Field("mainCam", &Window_DustRemover::mainCam);
    t.Field("imageSize", &Window_DustRemover::imageSize);
    t.Field("boundsSize", &Window_DustRemover::boundsSize);
    t.Field("isCanvasOverlay", &Window_DustRemover::isCanvasOverlay);
}

ENGINE_REGISTER_TYPE(Window_DustRemover, "Window_DustRemover")
