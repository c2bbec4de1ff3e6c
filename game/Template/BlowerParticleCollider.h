/*
 * Declares a component that keeps force, duration, distance and angle values beside references to
 * a state, a Draggable and a box collider. Those values start at zero, so meaningful tuning has to
 * come from outside the class.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

class Draggable;
class StoveState_BlowTheTrash;

// Blower particle collider (kitchen template): holds its scene data; every operation does nothing.
class BlowerParticleCollider : public engine::Component {
public:
    float initialResistanceForce = 0.0f;
    float maxBlowForce = 0.0f;
    float resistanceDuration = 0.0f;
    float blowAwayDuration = 0.0f;
    float maxBlowDistance = 0.0f;
    float randomAngleRange = 0.0f;
    engine::Ref<StoveState_BlowTheTrash> stateManager;
    engine::Ref<Draggable> blowDraggable;
    engine::Ref<engine::BoxCollider2D> blowCollider;

    void StartBlowingTrash(engine::Ref<engine::GameObject> trash);
    void DisableDraggingOfBlower();

    // The collider comes by reference rather than as a Ref, so an override has no null case to
    // handle.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;

    static void Reflect(engine::TypeInfo<BlowerParticleCollider>& t);
};
