#pragma once
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"

// The rug's detergent bottle: at each drag start it tilts to endRotation
// and only then pours, laying detergent along the rug under brushPos.
// Ends at reqPercent, during a drag or at the release.
class Detergent_Rug : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::ParticleSystem> effectOb;
    engine::Ref<engine::Transform> brushPos;   // the working point
    float startRotation = -10.0f;
    float endRotation = 10.0f;
    float rotationSpeed = 5.0f;   // seconds of the tilt
    float powderDelay = 0.3f;
    std::shared_ptr<engine::AudioClip> detergentClip;
    float reqPercent = 0.98f;
    engine::Event<float> OnProgress;
    engine::Ref<engine::AudioSource> _audioSource;
    float currentProgress = 0.0f;
    engine::Vector2 lastScratchPos;
    bool hasLastPos = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    Triangle triangle;
    bool isCleaning = false;

    void Start() override;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void InitScratchGeometry();
    // Works on `card` from now on, its measure resumed and the bar emptied.
    void Init(engine::Ref<Vantrel::ScratchCardManager> card);

    static void Reflect(engine::TypeInfo<Detergent_Rug>& t);

private:
    bool HasCard() const { return cardManager && cardManager->Card; }
    float CardProgress() const;
};
