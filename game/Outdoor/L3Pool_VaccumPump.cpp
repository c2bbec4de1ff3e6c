/*
 * Drains the dirty water in one routine: Start records the pivot's scale and shows the bar, then
 * EvacuateWater launches Drain, which lowers the y scale, waits for the fade and reports
 * completion. The scale has to be recorded before the drain starts, because the final level is
 * worked out from it.
 */
#include "game/Outdoor/L3Pool_VaccumPump.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Outdoor/PoolWater.h"

using engine::Vector3;

void L3Pool_VaccumPump::Start() {
    if (dirtyWaterPivot) {
        initialWaterScale = dirtyWaterPivot->transform().localScale();
        maxWater = currentWater = initialWaterScale.y;
        if (!liquidFX) liquidFX = dirtyWaterPivot->GetComponentInChildren<engine::LiquidEffect2D>();
    }
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->ResetUI(false);
    }
    EvacuateWater();
}

// Does nothing when the pivot is missing or hidden, so in that case no completion is reported
// either.
void L3Pool_VaccumPump::EvacuateWater() {
    if (isWorking || !dirtyWaterPivot || !dirtyWaterPivot->activeSelf()) return;
    StartRoutine(Drain());
}

engine::Routine L3Pool_VaccumPump::Drain() {
    co_await engine::WaitSeconds{kStartDelay};

    isWorking = true;
    if (spAnim) spAnim->SetEnabled(true);
    if (SoundManager::instance) SoundManager::instance->PlaySFXLoop(vaccumSound);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, true);
    if (waterPar && !waterPar->isPlaying()) waterPar->Play();

    engine::Transform& water = dirtyWaterPivot->transform();
    const Vector3 start = water.localScale();
    const bool noStartScale = initialWaterScale.sqrMagnitude() < 1e-10f;
    // Only y changes. A start of 1 with dryThreshold 0.97 ends at 0.97, so the level sinks by 3%
    // and the fade takes away the rest; a recorded scale of about zero makes dryThreshold itself
    // the final y.
    const Vector3 end{start.x, noStartScale ? dryThreshold : initialWaterScale.y * dryThreshold, start.z};

    float t = 0.0f;
    do {
        const float dt = engine::Time::deltaTime();
        // A 0.02 s frame adds 0.002; a frame longer than the whole drain adds 1 and no more.
        t += dt / std::max(kDrainSeconds, dt);
        water.SetLocalScale(start + (end - start) * engine::Mathf::Clamp01(t));
        currentWater = water.localScale().y;
        if (processUI) processUI->UpdateProgress(t);
        co_await engine::NextFrame{};
    } while (t < 1.0f);

    if (waterPar && waterPar->isPlaying()) waterPar->Stop();
    if (spAnim) spAnim->SetEnabled(false);
    // Completion waits for the fade; the sound and vibration run on through it and stop only after
    // the listeners have been called.
    co_await FadeOutPoolWater(liquidFX, dirtyWaterPivot, fadeOutSpeed);

    if (topAdd) topAdd->SetActive(true);
    if (processUI) processUI->SetComplete();
    // isWorking is still true here, so a listener that calls EvacuateWater is turned away.
    OnCompleted.Invoke();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    isWorking = false;
}

void L3Pool_VaccumPump::Reflect(engine::TypeInfo<L3Pool_VaccumPump>& t) {
    t.Base<engine::Component>();
    t.Field("spAnim", &L3Pool_VaccumPump::spAnim);
    t.Field("waterPar", &L3Pool_VaccumPump::waterPar);
    t.Field("dirtyWaterPivot", &L3Pool_VaccumPump::dirtyWaterPivot);
    t.Field("vaccumSound", &L3Pool_VaccumPump::vaccumSound);
    t.Field("dryThreshold", &L3Pool_VaccumPump::dryThreshold);
    t.Field("pumpDuration", &L3Pool_VaccumPump::pumpDuration);
    t.Field("fadeOutSpeed", &L3Pool_VaccumPump::fadeOutSpeed);
    t.Field("processUI", &L3Pool_VaccumPump::processUI);
    t.Field("isWorking", &L3Pool_VaccumPump::isWorking);
    t.Field("initialWaterScale", &L3Pool_VaccumPump::initialWaterScale);
    t.Field("liquidFX", &L3Pool_VaccumPump::liquidFX);
    t.Field("topAdd", &L3Pool_VaccumPump::topAdd);
    t.Field("maxWater", &L3Pool_VaccumPump::maxWater);
    t.Field("currentWater", &L3Pool_VaccumPump::currentWater);
    t.Method("EvacuateWater", &L3Pool_VaccumPump::EvacuateWater);
}

ENGINE_REGISTER_TYPE(L3Pool_VaccumPump, "L3Pool_VaccumPump")
