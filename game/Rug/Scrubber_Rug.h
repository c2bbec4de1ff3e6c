#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"

// The rug's scrubber: wobbles while dragged and scrubs the card under its
// effect. The step ends at reqPercent or at the first release, which
// finishes the rug whatever was scrubbed.
class Scrubber_Rug : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;   // also the working point
    std::shared_ptr<engine::AudioClip> scrubberClip;
    float moveSpeed = 15.0f;
    float distThreshold = 5.0f;
    float reqPercent = 0.98f;
    engine::Event<float> OnProgress;
    bool hasLastPos = false;
    float currentProgress = 0.0f;
    engine::Vector2 lastScratchPos;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    Triangle triangle;

    void Start() override;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void InitScratchGeometry();
    // Works on `card` from now on, its measure resumed, the bar emptied and
    // the geometry taken again.
    void Init(engine::Ref<Vantrel::ScratchCardManager> card);

    static void Reflect(engine::TypeInfo<Scrubber_Rug>& t);

private:
    bool HasCard() const { return cardManager && cardManager->Card; }
};
