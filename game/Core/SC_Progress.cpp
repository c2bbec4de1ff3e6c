/*
 * Turns the measured mask value into a done-fraction and ends the step when it reaches
 * reqProgress. EraseProgress raises OnProgress, OnProgressChanged converts it, and Complete starts
 * the EaseScratch routine, which raises OnCompleted when it ends. The routine's own stamps change
 * the mask and so bring further measurements back here; isCompleted keeps them from completing the
 * step again.
 */
#include "game/Core/SC_Progress.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

using engine::Mathf;
using Vantrel::ScratchCard;

void SC_Progress::Start() {
    if (!_eraseProgress) _eraseProgress = GetComponent<Vantrel::EraseProgress>();
    if (_eraseProgress) _eraseProgress->OnProgress.Add(this, &SC_Progress::OnProgressChanged);
    isCompleted = false;
    maxProgressAchieved = 0.0f;
    // The card's mode is read once here and overrides the scene's isErase; without a card the
    // scene's value stands.
    if (scratchCard) isErase = scratchCard->Mode() == ScratchCard::ScratchMode::Erase;
    else engine::Log::Error(gameObject().name + ": SC_Progress has no scratchCard");
}

void SC_Progress::OnDestroy() {
    if (_eraseProgress) _eraseProgress->OnProgress.Remove(this, &SC_Progress::OnProgressChanged);
}

void SC_Progress::ResetProgress() {
    isCompleted = false;
    maxProgressAchieved = 0.0f;
    easing = false;
}

void SC_Progress::OnProgressChanged(float progress) {
    // A Restore card's mask runs down from 1, so its value is turned round: 0.25 gives 0.75, still
    // short of a reqProgress of 0.8, while 0.1 gives 0.9 and completes.
    const float q = Mathf::Clamp01(isErase ? progress : 1.0f - progress);
    maxProgressAchieved = std::max(maxProgressAchieved, q);
    if (onProgress.HasListeners()) onProgress.Invoke(q);
    if (!isCompleted && q >= reqProgress) Complete();
}

void SC_Progress::Complete() {
    isCompleted = true;
    engine::Log::Info(engine::Format("[SC_Progress] Tool {0} completed at {1:0}%", toolIndex, maxProgressAchieved * 100.0f));
    if (easing) return;
    easing = true;
    StartRoutine(EaseScratch());
}

engine::Routine SC_Progress::EaseScratch() {
    engine::Log::Info(isErase ? "Ease RESTORE..." : "Restore Full...");
    float t = 0.0f;
    while (t < easeTime) {
        t += engine::Time::deltaTime();
        // With the default values, t = 0.3 gives 0.1 + 0.5 x 1.9 = 1.05. The clamp makes the last
        // pass land on endBrushScale however long the frame was. An easeTime of 0 skips the loop,
        // and with it the division.
        const float s = startBrushScale + Mathf::Clamp01(t / easeTime) * (endBrushScale - startBrushScale);
        if (scratchCard) {
            scratchCard->BrushScale = {s, s};
            for (int i = 0; i < scratchesPerFrame; ++i) scratchCard->ScratchHoleCenter();
        }
        co_await engine::NextFrame{};
    }
    if (OnCompleted.HasListeners()) OnCompleted.Invoke();
    engine::Log::Info(isErase ? "Ease RESTORE Done!" : "Restore Full Done!");
}

void SC_Progress::Reflect(engine::TypeInfo<SC_Progress>& t) {
    t.Base<engine::Component>();
    t.Field("scratchCard", &SC_Progress::scratchCard);
    t.Field("_eraseProgress", &SC_Progress::_eraseProgress);
    t.Field("isErase", &SC_Progress::isErase);
    t.Field("isRestore", &SC_Progress::isRestore);
    t.Field("reqProgress", &SC_Progress::reqProgress);
    t.Field("updateProgBar", &SC_Progress::updateProgBar);
    t.Field("toolIndex", &SC_Progress::toolIndex);
    t.Field("easeTime", &SC_Progress::easeTime);
    t.Field("startBrushScale", &SC_Progress::startBrushScale);
    t.Field("endBrushScale", &SC_Progress::endBrushScale);
    t.Field("scratchesPerFrame", &SC_Progress::scratchesPerFrame);
    t.Method("ResetProgress", &SC_Progress::ResetProgress);
}

ENGINE_REGISTER_TYPE(SC_Progress, "SC_Progress")
