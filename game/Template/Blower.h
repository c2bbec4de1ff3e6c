/*
 * Declares a component that groups references to particles, a collider object and a Draggable with
 * movement-check values. Two operations are its own; the remaining instance methods override
 * engine callbacks, so their signatures must keep matching Component.
 */
#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class Draggable;

// Blower (kitchen template): holds its scene data; every operation does nothing.
class Blower : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> blowerParticles;
    engine::Ref<engine::GameObject> particleCollider;
    engine::Ref<Draggable> draggable;
    float movementThreshold = 0.0f;
    float checkInterval = 0.0f;
    // Has no initialiser here, so its starting value is whatever Vector3's default construction
    // provides.
    engine::Vector3 lastPosition;
    bool isMoving = false;
    float timeSinceLastCheck = 0.0f;

    void CheckMovement();
    void SetBlowerActive(bool active);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(engine::TypeInfo<Blower>& t);
};
