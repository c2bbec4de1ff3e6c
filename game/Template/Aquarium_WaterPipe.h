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

// Water pipe (aquarium template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Aquarium_WaterPipe : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> targetPoint;
    engine::Ref<engine::Transform> waterTr;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::ParticleSystem> waterParticles;
    std::shared_ptr<engine::AudioClip> waterClip;
    float fillTime = 0.0f;
    float moveSpeed = 0.0f;
    std::function<void()> OnProgress;

    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void FillTank();

    void Start() override;

    static void Reflect(engine::TypeInfo<Aquarium_WaterPipe>& t);
};
