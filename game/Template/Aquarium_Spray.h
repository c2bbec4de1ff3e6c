/*
 * Declares a component that holds a drag controller, the transforms of the sprite and handle, a
 * particle system and a clip. It also has room for a running routine and a tween, each kept as a
 * handle.
 */
#pragma once
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/Core/DragController.h"

// Spray (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_Spray : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::Transform> _rendererTr;
    engine::Ref<engine::Transform> _handleTr;
    engine::Ref<engine::TweenAnimation> _handleAnimation;
    engine::Ref<engine::ParticleSystem> effectOb;
    engine::Ref<engine::Collider2D> _collider;
    std::shared_ptr<engine::AudioClip> sprayClip;
    bool isActive = false;
    engine::Vector3 startPosition;
    // Separate from SprayParticles, which returns a Routine: storing a handle here is left to
    // whoever starts that routine.
    engine::RoutineHandle sprayRoutine;
    std::function<void()> OnProgress;
    engine::tween::Handle handleTween;

    void SetSpray(bool activate);
    engine::Routine SprayParticles();
    // This class uses OnDragStart and OnDragEnd, where the fishing tool, cloth and sand paper have
    // OnDraggingStart and OnDraggingEnd. A lookup by name has to use the shorter form here.
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Aquarium_Spray>& t);
};
