/*
 * Declares a component that pairs two cloth sprites with a renderer, particles and settings for a
 * delayed sound.
 */
#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"

// Soap cloth (generic tools template): holds its scene data; every operation does nothing.
class SoapCloth : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> originalSprite;
    std::shared_ptr<engine::Sprite> ReplacedSprite;
    engine::Ref<engine::SpriteRenderer> clothRenderer;
    engine::Ref<engine::ParticleSystem> soapParticles;
    bool alreadyPlayingSound = false;
    // These five flags are independent bools, so the type does not stop several being true
    // together; code that picks a case from them has to fix its own order.
    bool isStoveLevel = false;
    bool isFridgeLevel = false;
    bool isShowerArea = false;
    bool isMirrorWipe = false;
    bool isMagneticWipe = false;
    bool allowDelay = false;
    float soundDelay = 0.0f;
    // Runtime handle that Reflect leaves out, while allowDelay and soundDelay are registered.
    engine::RoutineHandle delayedSoundRoutine;

    engine::Routine PlaySoundWithDelay();
    void PlaySpecificSound();
    void StopSpecificSound();

    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(engine::TypeInfo<SoapCloth>& t);
};
