#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/TemplateEnums.h"

// Level 1 spwan particle player (menus template): holds its scene data; every operation does nothing.
class Level1SpwanParticlePlayer : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    LevelObjects _levelObjects{};
    int isAllowToAnimate = 0;

    void CheckPlayEffect();
    void PlaySpwanEffect();
    void CallToSetRespectiveSoundEffectOff();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Level1SpwanParticlePlayer>& t);
};
