#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"

// Rust remover (chandelier template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class RustRemover_Chandeleir : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;
    engine::Ref<engine::TweenAnimation> shiner;
    std::shared_ptr<engine::AudioClip> buffingAudClip;
    std::shared_ptr<engine::AudioClip> buffingInProcessAudClip;
    std::function<void(float)> OnProgress;
    float pointerDownTime = 0.0f;
    engine::Vector3 pointerDownPosition;
    bool isPotentialDrag = false;
    static constexpr float minHoldTimeForDrag = 0.1f;
    static constexpr float minMoveDistanceForDrag = 10.0f;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void GetsActiveAfterDelay();
    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void Disable() override;
    void ResetTool(std::function<void()> onReset) override;
    void SwitchSound(bool isDragging);
    // These take a world point and hide the engine's pointer hooks of the same
    // name on purpose: like the hooks, they do nothing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void OnPointerDown(engine::Vector3 position);
    void OnPointerUp(engine::Vector3 position);
#pragma GCC diagnostic pop

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<RustRemover_Chandeleir>& t);
};
