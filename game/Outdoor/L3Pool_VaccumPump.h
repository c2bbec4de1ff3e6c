#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/LiquidEffect2D.h"
#include "game/Core/SC_Progress.h"
#include "game/Process/ProcessStepUI.h"

// The pool's vacuum pump: from its first active frame it drains the dirty
// water by itself (a fixed 10 s), fades it out and reports completion.
class L3Pool_VaccumPump : public engine::Component {
public:
    engine::Event<> OnCompleted;   // the pool is dry
    engine::Ref<engine::Animator> spAnim;
    engine::Ref<engine::ParticleSystem> waterPar;
    engine::Ref<engine::GameObject> dirtyWaterPivot;   // its y scale is the water level
    std::shared_ptr<engine::AudioClip> vaccumSound;    // looped while draining
    float dryThreshold = 0.97f;   // final level, as a share of the starting y scale
    float pumpDuration = 1.2f;    // not read: the drain always takes 10 s
    float fadeOutSpeed = 1.2f;    // alpha per second
    engine::Ref<ProcessStepUI> processUI;
    bool isWorking = false;
    engine::Vector3 initialWaterScale;
    engine::Ref<engine::LiquidEffect2D> liquidFX;   // found on the water when empty
    engine::Ref<engine::GameObject> topAdd;         // shown once dry
    float maxWater = 0.0f;
    float currentWater = 0.0f;

    // Starts the drain while the pump is idle and the water is shown.
    void EvacuateWater();

    void Start() override;

    static void Reflect(engine::TypeInfo<L3Pool_VaccumPump>& t);

    static constexpr float kStartDelay = 0.3f;
    static constexpr float kDrainSeconds = 10.0f;

private:
    engine::Routine Drain();
};
