#pragma once
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

// Draining matchine (aquarium template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
// Its own activation hook replaces the Tool's, so no drag is wired up.
class Aquarium_DrainingMatchine : public Tool {
public:
    engine::Ref<engine::Transform> tankTopPos;
    engine::Ref<engine::SpriteRenderer> targetPoint0;
    engine::Ref<engine::SpriteRenderer> targetPoint1;
    engine::Ref<engine::SpriteRenderer> targetPoint2;
    engine::Ref<engine::Transform> matchineTr;
    engine::Ref<engine::Transform> waterTr;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::ParticleSystem> waterParticles;
    std::shared_ptr<engine::AudioClip> drainWaterClip;
    float moveSpeed = 0.0f;
    int startOrder = 0;
    std::function<void()> HideHint;
    std::function<void()> OnProgress;

    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void EmptyTank();
    void Disable() override;

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Aquarium_DrainingMatchine>& t);
};
