/*
 * Declares the component's references, tuning numbers and running state as public members, which
 * lets Reflect take pointers to them. Numbers start at zero and flags at false until something
 * assigns them.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/EraseProgress.h"

// Cleaning progress bar (menu template): holds its scene data; every operation does nothing.
class CleaningProgressBar : public engine::Component {
public:
    engine::Ref<engine::Slider> progessSlider;
    // Refers to an EraseProgress object and is not itself an amount; the numeric value kept on
    // this component is previousProgress.
    engine::Ref<Vantrel::EraseProgress> progress;
    engine::Ref<engine::Transform> toolTip;
    float particleSpawnCooldown = 0.0f;
    float dustParticleLifetime = 0.0f;
    float fillSpeed = 0.0f;
    float noSpawnDistanceThreshold = 0.0f;
    engine::Vector3 initialToolPosition;
    float lastParticleSpawnTime = 0.0f;
    float previousProgress = 0.0f;
    engine::Ref<engine::GameObject> cleaningParticle;
    bool isAllowToRotaionOfParticle = false;
    bool isAllowToSpawnParticle = false;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<CleaningProgressBar>& t);
};
