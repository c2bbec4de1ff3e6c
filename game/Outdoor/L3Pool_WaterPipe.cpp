/*
 * Grows the water mask from its current x scale to targetScaleX while particles and a looped sound
 * run. Start launches this through AddWater; Fill then either runs to its end and invokes
 * OnCompleted, or StopWater cuts it off. processStepUI and waterMask must be assigned, while the
 * particles and the sound manager are optional.
 */
#include "game/Outdoor/L3Pool_WaterPipe.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/GameCore/SoundManager.h"

void L3Pool_WaterPipe::Start() {
    processStepUI->gameObject().SetActive(true);
    AddWater();
}

void L3Pool_WaterPipe::AddWater() {
    if (isWorking) return;
    fillRoutine = StartRoutine(Fill());
}

// A stopped Fill never reaches its closing lines, so their clean-up is repeated here; with
// isWorking left true, AddWater would refuse later calls.
void L3Pool_WaterPipe::StopWater() {
    if (fillRoutine) {
        StopRoutine(fillRoutine);
        fillRoutine.reset();
    }
    if (waterPar) waterPar->Stop();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    isWorking = false;
}

engine::Routine L3Pool_WaterPipe::Fill() {
    isWorking = true;
    if (waterPar) waterPar->Play();
    if (SoundManager::instance) SoundManager::instance->PlaySFXLoop(waterFillingSound);
    engine::Transform& mask = waterMask->transform();
    // Read anew for each fill, so one begun after StopWater goes on from the size reached, again
    // over the full fillDuration.
    const float startX = mask.localScale().x;
    float timer = 0.0f;

    while (timer < fillDuration) {
        timer += engine::Time::deltaTime();
        const float p = timer / fillDuration;
        processStepUI->UpdateProgress(p);
        const float s = startX + (targetScaleX - startX) * engine::Mathf::Clamp01(p);
        mask.SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
    }

    mask.SetLocalScale({targetScaleX, targetScaleX, targetScaleX});
    if (waterPar) waterPar->Stop();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    // Cleared before the event, so a listener may start another fill.
    isWorking = false;
    OnCompleted.Invoke();
}

void L3Pool_WaterPipe::Reflect(engine::TypeInfo<L3Pool_WaterPipe>& t) {
    t.Base<engine::Component>();
    t.Field("waterPar", &L3Pool_WaterPipe::waterPar);
    t.Field("waterFillingSound", &L3Pool_WaterPipe::waterFillingSound);
    t.Field("waterMask", &L3Pool_WaterPipe::waterMask);
    t.Field("fillDuration", &L3Pool_WaterPipe::fillDuration);
    t.Field("targetScaleX", &L3Pool_WaterPipe::targetScaleX);
    t.Field("isWorking", &L3Pool_WaterPipe::isWorking);
    t.Field("processStepUI", &L3Pool_WaterPipe::processStepUI);
    t.Method("AddWater", &L3Pool_WaterPipe::AddWater);
    t.Method("StopWater", &L3Pool_WaterPipe::StopWater);
}

ENGINE_REGISTER_TYPE(L3Pool_WaterPipe, "L3Pool_WaterPipe")
