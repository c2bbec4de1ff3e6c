/*
 * Declares a component that links an erase progress source to a slider and carries the dust
 * particle settings. All its data members are reflected.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/EraseProgress.h"

// Vacuum cleaning progress bar (menu template): holds its scene data; every operation does nothing.
class VacuumCleaningProgressBar : public engine::Component {
public:
    engine::Ref<engine::Slider> progessSlider;
    engine::Ref<Vantrel::EraseProgress> progress;
    engine::Ref<engine::GameObject> dustParticleTemplate;
    engine::Ref<engine::Transform> vacuumTip;
    float particleSpawnCooldown = 0.0f;
    float dustParticleLifetime = 0.0f;
    float fillSpeed = 0.0f;
    float noSpawnDistanceThreshold = 0.0f;
    engine::Vector3 initialVacuumPosition;
    // This and previousProgress start at zero, and neither Start nor Update changes them, so they
    // hold their initial or assigned values.
    float lastParticleSpawnTime = 0.0f;
    float previousProgress = 0.0f;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<VacuumCleaningProgressBar>& t);
};
