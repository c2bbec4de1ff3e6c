#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"

// The wall's paint scrubber: lays paint onto the wall's card (a Restore
// card in use; the bar shows the share worked either way). At 0.7 the whole
// wall shows painted and the tool leaves. It stays where it is released.
class PaintScrubber_Wall : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;   // also the working point
    float moveSpeed = 20.0f;
    float distThreshold = 5.0f;
    float fadeSpeed = 0.8f;
    std::shared_ptr<engine::AudioClip> scrubbingClip;
    engine::Event<float> OnProgress;
    engine::Ref<engine::Camera> mainCam;
    bool isDragging = false;
    bool isCompleted = false;
    bool hasLastScratch = false;
    engine::Vector2 lastScratchPos;
    float currentProgress = 0.0f;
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
    void CompleteScrub();

    static void Reflect(engine::TypeInfo<PaintScrubber_Wall>& t);

private:
    bool HasCard() const { return cardManager && cardManager->Card; }
};
