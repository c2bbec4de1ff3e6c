/*
 * Declares a component made of four shared clips and a set of handlers without arguments.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Animation events (chandelier template): holds its scene data; every operation does nothing.
class AnimationEvents_Chandeleir : public engine::Component {
public:
    // A shared pointer keeps its clip alive while any holder remains, and is null until one is
    // assigned.
    std::shared_ptr<engine::AudioClip> clampSound;
    std::shared_ptr<engine::AudioClip> stretchClip;
    std::shared_ptr<engine::AudioClip> ejectClip;
    std::shared_ptr<engine::AudioClip> lampMove;

    void OnClamp();
    void OnStretch();
    void OnEject();
    void Plucker1();
    void Plucker2();
    void Plucker3();
    void Plucker4();

    void Start() override;

    static void Reflect(engine::TypeInfo<AnimationEvents_Chandeleir>& t);
};
