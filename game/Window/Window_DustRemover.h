#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"

// The window's dust machine: dragged over the glass it wipes the dust card
// under its effect and knocks off the "algae" pickups it touches. The bar
// shows the mean of the wiped share and the share of pickups removed; the
// step ends once both are done.
class Window_DustRemover : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;   // also the working point
    std::shared_ptr<engine::AudioClip> _machinePlayClip;
    std::shared_ptr<engine::AudioClip> _algaeTriggerClip;
    engine::Ref<engine::SpriteRenderer> renderer;   // the dust, faded out at the end
    int removeCount = 0;
    // Progress and pickups removed.
    engine::Event<float, int> OnProgress;
    int totalAlgae = 0;
    float reqPercent = 0.98f;
    bool isCleaning = false;
    float currentProgress = 0.0f;
    engine::Vector2 lastScratchPos;
    bool hasLastPos = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    Triangle triangle;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void InitScratchGeometry();
    // (wiped share + pickup share) / 2.
    float CalculateTotalProgress() const;

    static void Reflect(engine::TypeInfo<Window_DustRemover>& t);

private:
    bool HasCard() const;
    float AlgaeShare() const;
    void ShowProgress();
    void TryComplete();
    void StopCleaning();
};
