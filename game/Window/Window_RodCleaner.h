#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"

// The window's rod brush: a spinning brush run along the top of the frame
// wipes the card under it. It has no bar of its own to fill; at 0.98 the
// dirt vanishes and the tool leaves.
class Window_RodCleaner : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::Transform> _matchineTr;
    engine::Ref<engine::Transform> _brushTr;   // also the working point
    engine::Ref<engine::GameObject> effectOb;
    std::shared_ptr<engine::AudioClip> buffingClip;
    std::shared_ptr<engine::AudioClip> buffingProcessClip;
    float brushSpacing = 6.0f;
    float lineMinDistance = 3.0f;
    bool isCleaning = false;
    engine::tween::Handle brushTween;
    bool isTouchingSurface = false;
    engine::Vector2 lastScratchPos;
    bool hasLastPos = false;
    engine::Event<float> OnProgress;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    Triangle triangle;
    bool _brushRotate = false;   // the spin runs

    void Start() override;
    // Entry and every step of a lasting contact: a drag that starts on the
    // top shows the effect too.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTriggerEnter2D(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void InitScratchGeometry();

    static void Reflect(engine::TypeInfo<Window_RodCleaner>& t);

private:
    bool HasCard() const { return cardManager && cardManager->Card; }
    void SpinOn();
    void SpinOff();
    void StopCleaning();
    void NewStroke();
};
