#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Aquarium_Algae;

// Algae remover (aquarium template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
// Its own activation hook replaces the Tool's, so no drag is wired up.
class Aquarium_AlgaeRemover : public Tool {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> detectionPoint;
    engine::Ref<engine::Transform> tankOuterPos;
    engine::Ref<engine::SpriteRenderer> stickRenderer;
    engine::Ref<engine::SpriteRenderer> backClip;
    engine::Ref<engine::SpriteRenderer> frontClip;
    float moveSpeed = 0.0f;
    std::shared_ptr<engine::AudioClip> grabClip;
    std::shared_ptr<engine::AudioClip> stretchClip;
    std::shared_ptr<engine::AudioClip> popClip;
    std::vector<engine::Ref<Aquarium_Algae>> targetPoints;
    float StartScale = 0.0f;
    int startOrder = 0;
    bool isPlaced = false;
    static inline engine::Ref<engine::Transform> selectedPoint;
    std::function<void(engine::Vector3)> OnProgress;
    engine::Ref<Aquarium_Algae> pickedAlgae;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void HitAtPoint(engine::Ref<Aquarium_Algae> point);
    engine::Routine PickAlgaeRoutine(engine::Ref<Aquarium_Algae> point);
    void ResetTool(std::function<void()> onReset = {}) override;

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Aquarium_AlgaeRemover>& t);
};
