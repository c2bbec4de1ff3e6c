/*
 * Drains the pool one tap at a time. Start records the water's y scale as the full level, a tap
 * starts the Stroke coroutine, and Stroke lowers the water, reports progress and, at the dry line,
 * runs the fade and the completion. isWorking blocks further taps until the stroke and its closing
 * delay are over, and the hint animator signals when the pump is ready again.
 */
#include "game/Outdoor/L3Pool_HandPump.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Outdoor/PoolWater.h"

using engine::Vector3;

void L3Pool_HandPump::Start() {
    if (dirtyWaterPivot) {
        initialWaterScale = dirtyWaterPivot->transform().localScale();
        // maxWater stays at the starting level as the measure for progress, while currentWater
        // follows the drain.
        maxWater = currentWater = initialWaterScale.y;
    }
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->ResetUI(false);
    }
    SetHint(true);
}

void L3Pool_HandPump::SetHint(bool ready) {
    if (hintObject) hintObject->SetBool("Fade", ready);
}

void L3Pool_HandPump::OnPointerDown(engine::PointerEventData&) {
    // The pivot test here is what lets Stroke use dirtyWaterPivot without checking it.
    if (isWorking || !dirtyWaterPivot) return;
    SetHint(false);
    StartRoutine(Stroke());
}

engine::Routine L3Pool_HandPump::Stroke() {
    isWorking = true;
    if (spAnim) spAnim->SetEnabled(true);
    if (waterPar && !waterPar->isPlaying()) waterPar->Play();

    engine::Transform& water = dirtyWaterPivot->transform();
    const Vector3 start = water.localScale();
    // Never above where the stroke starts: water already below the dry line
    // must not rise when pumped.
    const float level = std::max(dryThreshold, start.y - initialWaterScale.y * waterReduceStep);
    // With the defaults and a starting level of 1, strokes end at 0.993, 0.986, 0.979 and 0.972;
    // the fifth would reach 0.965 but stops at 0.97. Water starting at 0.9 stays at 0.9.
    const Vector3 target{start.x, std::min(start.y, level), start.z};

    if (SoundManager::instance) SoundManager::instance->PlaySFX(pumpSound);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::selection, false);

    float t = 0.0f;
    // The body runs at least once, so progress is reported on every stroke. At the default speed
    // of 5 the level takes about 0.2 s to move, and the clamp keeps a long frame from overshooting
    // the target.
    do {
        t += engine::Time::deltaTime() * waterLerpSpeed;
        water.SetLocalScale(start + (target - start) * engine::Mathf::Clamp01(t));
        currentWater = water.localScale().y;
        // Without a starting level there is nothing left to drain.
        if (processUI) processUI->UpdateProgress(maxWater > 0.0f ? 1.0f - currentWater / maxWater : 1.0f);
        co_await engine::NextFrame{};
    } while (t < 1.0f);

    co_await engine::WaitSeconds{pumpDuration};

    if (waterPar && waterPar->isPlaying()) waterPar->Stop();
    if (spAnim) spAnim->SetEnabled(false);

    // The 0.001 allows for float rounding, which can leave the level a hair above the dry line.
    if (water.localScale().y <= dryThreshold + 0.001f) {
        co_await FadeOutPoolWater(liquidFX, dirtyWaterPivot, fadeOutSpeed);
        // Progress measures the share of water removed, only about 0.03 at the default dry line
        // from a level of 1, so the finish is reported separately, after the fade has ended.
        if (processUI) processUI->SetComplete();
        OnCompleted.Invoke();
        if (topAdd) topAdd->SetActive(true);
    }

    // This wait is part of the busy time: with the defaults, a stroke that does not dry the pool
    // blocks taps for about 0.2 + 0.4 + 1.2 = 1.8 s.
    co_await engine::WaitSeconds{hintDelayAfterPump};
    SetHint(true);
    isWorking = false;
}

void L3Pool_HandPump::Reflect(engine::TypeInfo<L3Pool_HandPump>& t) {
    t.Base<engine::Component>();
    t.Field("spAnim", &L3Pool_HandPump::spAnim);
    t.Field("waterPar", &L3Pool_HandPump::waterPar);
    t.Field("dirtyWaterPivot", &L3Pool_HandPump::dirtyWaterPivot);
    t.Field("pumpSound", &L3Pool_HandPump::pumpSound);
    t.Field("hintObject", &L3Pool_HandPump::hintObject);
    t.Field("hintDelayAfterPump", &L3Pool_HandPump::hintDelayAfterPump);
    t.Field("waterReduceStep", &L3Pool_HandPump::waterReduceStep);
    t.Field("dryThreshold", &L3Pool_HandPump::dryThreshold);
    t.Field("pumpDuration", &L3Pool_HandPump::pumpDuration);
    t.Field("waterLerpSpeed", &L3Pool_HandPump::waterLerpSpeed);
    t.Field("fadeOutSpeed", &L3Pool_HandPump::fadeOutSpeed);
    t.Field("processUI", &L3Pool_HandPump::processUI);
    t.Field("isWorking", &L3Pool_HandPump::isWorking);
    t.Field("initialWaterScale", &L3Pool_HandPump::initialWaterScale);
    t.Field("liquidFX", &L3Pool_HandPump::liquidFX);
    t.Field("topAdd", &L3Pool_HandPump::topAdd);
    t.Field("maxWater", &L3Pool_HandPump::maxWater);
    t.Field("currentWater", &L3Pool_HandPump::currentWater);
}

ENGINE_REGISTER_TYPE(L3Pool_HandPump, "L3Pool_HandPump")
