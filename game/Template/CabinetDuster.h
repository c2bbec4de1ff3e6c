/*
 * Declares the duster as plain public fields plus overrides of engine callbacks for frames,
 * triggers and the mouse. Settings and running state sit side by side without accessors, so any
 * code holding the component can write them.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// A forward declaration is enough to name the type in engine::Ref<Draggable>, which keeps this
// header free of the Draggable header; the .cpp includes it in full.
class Draggable;

// Cabinet duster (kitchen template): holds its scene data; every operation does nothing.
class CabinetDuster : public engine::Component {
public:
    float dustingDuration = 0.0f;
    float minMovementDistance = 0.0f;
    engine::Ref<engine::GameObject> dustParticleTemplate;
    float dustParticleLifetime = 0.0f;
    float soundCooldown = 0.0f;
    float timeOverWeb = 0.0f;
    bool isOverWeb = false;
    engine::Ref<engine::GameObject> currentWeb;
    engine::Ref<Draggable> draggable;
    engine::Vector3 lastPosition;
    float totalMovementDistance = 0.0f;
    engine::Ref<engine::SpriteRenderer> currentWebSprite;
    float currentAlpha = 0.0f;
    float initialAlpha = 0.0f;
    bool isDusting = false;
    // Starts at zero like the other floats here, so zero does not by itself tell an unset time
    // from a real one.
    float lastSoundTime = 0.0f;
    bool isSoundPlaying = false;

    void SpawnDustParticles();
    void RemoveWeb();
    void StopSFXLoop();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMouseUp() override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<CabinetDuster>& t);
};
