/*
 * Declares a component that groups animators, transforms, plunge settings and a list of sprites
 * with two tween handles. The settings are public and registered by Plunger.cpp, so they can be
 * filled from outside, while the handles exist only as runtime members. The methods share this
 * state by design of the class but do not read or write it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Plunger (tool set template): holds its scene data; every operation does nothing.
class Plunger : public engine::Component {
public:
    engine::Ref<engine::Animator> plungerAnimator;
    engine::Ref<engine::Animator> waterAnimator;
    engine::Ref<engine::Transform> plungerTransform;
    engine::Ref<engine::Transform> drainHoleCenter;
    // Both trigger names start as empty strings until data is assigned.
    std::string plungerAnimationTrigger;
    std::string waterDrainAnimationTrigger;
    // Zero until set from outside, as are the height and duration below.
    int numberOfPlunges = 0;
    float plungeHeight = 0.0f;
    float plungeDuration = 0.0f;
    engine::tween::Ease plungeEase;
    // Holds references to renderers, so copying the vector copies the references and not the
    // renderers.
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesToShow;
    float alphaChangeDuration = 0.0f;
    engine::tween::Ease alphaChangeEase;
    bool isPlunging = false;
    // One handle for the plunge and a separate one for the alpha change, so the two can be held
    // independently.
    engine::tween::SequenceHandle plungeSequence;
    engine::tween::SequenceHandle alphaSequence;

    void PlayPlungeAndDrainWater();
    void CreatePlungeSequence();
    void ShowSprites();
    void StartPlunging();
    void AddSpriteToShow(engine::Ref<engine::SpriteRenderer> sprite);
    void ClearSpritesToShow();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<Plunger>& t);
};
