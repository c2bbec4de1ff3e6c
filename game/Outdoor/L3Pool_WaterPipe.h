#pragma once
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Process/ProcessStepUI.h"

// The pool's water pipe: from its first active frame it fills the pool
// with clean water by growing the water mask over fillDuration, then
// reports completion. It leaves its bar for its step to complete.
class L3Pool_WaterPipe : public engine::Component {
public:
    engine::Event<> OnCompleted;   // the pool is full
    engine::Ref<engine::ParticleSystem> waterPar;
    std::shared_ptr<engine::AudioClip> waterFillingSound;   // looped while filling
    engine::Ref<engine::GameObject> waterMask;               // scaled to show the water
    float fillDuration = 3.0f;
    float targetScaleX = 1.0f;   // final uniform scale of the mask
    bool isWorking = false;
    engine::RoutineHandle fillRoutine;
    engine::Ref<ProcessStepUI> processStepUI;

    // Starts the fill while the pipe is idle.
    void AddWater();
    // Stops a fill where it is, without completing.
    void StopWater();

    void Start() override;

    static void Reflect(engine::TypeInfo<L3Pool_WaterPipe>& t);

private:
    engine::Routine Fill();
};
