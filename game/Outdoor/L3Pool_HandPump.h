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

// The pool's hand pump. Each tap on its collider runs one stroke that
// lowers the dirty water (its y scale) by a fixed share of the starting
// level; once the level is down at dryThreshold the water fades out and
// the pump reports completion. Taps during a stroke are ignored.
class L3Pool_HandPump : public engine::Component {
public:
    engine::Event<> OnCompleted;   // the pool is dry
    engine::Ref<engine::Animator> spAnim;          // enabled during a stroke
    engine::Ref<engine::ParticleSystem> waterPar;  // outflow, played during a stroke
    engine::Ref<engine::GameObject> dirtyWaterPivot;   // its y scale is the water level
    std::shared_ptr<engine::AudioClip> pumpSound;   // once per stroke
    engine::Ref<engine::Animator> hintObject;       // bool "Fade": true while the pump is ready
    float hintDelayAfterPump = 1.2f;
    float waterReduceStep = 0.007f;   // drop per stroke, as a share of the starting y scale
    float dryThreshold = 0.97f;       // absolute y scale at which the pool is dry
    float pumpDuration = 0.4f;        // pause after the level has moved
    float waterLerpSpeed = 5.0f;
    float fadeOutSpeed = 1.2f;        // alpha per second
    engine::Ref<ProcessStepUI> processUI;
    bool isWorking = false;
    engine::Vector3 initialWaterScale;
    engine::Ref<engine::LiquidEffect2D> liquidFX;
    engine::Ref<engine::GameObject> topAdd;   // shown once dry
    float maxWater = 0.0f;
    float currentWater = 0.0f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeInfo<L3Pool_HandPump>& t);

private:
    engine::Routine Stroke();
    void SetHint(bool ready);
};
