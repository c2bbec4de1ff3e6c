/*
 * Drives one step's progress bar with tweens. Awake empties the bar at once, each UpdateProgress
 * replaces the fill tween of the one before, and SetComplete notifies the ads manager and
 * deactivates the object.
 */
#include "game/Process/ProcessStepUI.h"

#include "engine/core/Log.h"
#include "game/Ads/AdsManager.h"

void ProcessStepUI::Awake() { ResetUI(true); }

// Dereferences fillBar for the tween's target, so callers must check it first. The getter and
// setter hold their own Ref and test it, so a bar that disappears during the tween is skipped.
engine::tween::Handle ProcessStepUI::FillTo(float value) {
    engine::Ref<engine::Image> bar = fillBar;
    return engine::tween::To([bar] { return bar ? bar->fillAmount : 0.0f; },
                             [bar](float v) {
                                 if (bar) bar->fillAmount = v;
                             },
                             value, fillDuration)
        .SetEase(fillEase)
        .SetTarget(*fillBar);
}

void ProcessStepUI::ResetUI(bool instant) {
    fillTween.Kill();
    tickTween.Kill();
    isComplete = false;
    if (fillBar) {
        if (instant) fillBar->fillAmount = 0.0f;
        else FillTo(0.0f);   // not kept in fillTween: a later UpdateProgress leaves it running
    }
    if (completeTick) {
        completeTick->SetActive(false);
        completeTick->transform().SetLocalScale({1, 1, 1});
    }
}

void ProcessStepUI::UpdateProgress(float percent) {
    if (!fillBar) return;
    // Stops the previous update's tween so the two don't write the same bar. With 0.4 showing and
    // a percent of 1.3, the new fill runs from 0.4 to 1.
    fillTween.Kill();
    fillTween = FillTo(engine::Mathf::Clamp01(percent));
}

void ProcessStepUI::SetComplete() {
    if (isComplete) return;
    // The manager is optional: without one nothing is counted, but the bar still hides.
    if (AdsManager::Instance) AdsManager::Instance->OnCompleteTool();
    engine::Log::Info("Completed");
    gameObject().SetActive(false);
}

void ProcessStepUI::Reflect(engine::TypeInfo<ProcessStepUI>& t) {
    t.Base<engine::Component>();
    t.Field("fillBar", &ProcessStepUI::fillBar);
    t.Field("completeTick", &ProcessStepUI::completeTick);
    t.Field("fillDuration", &ProcessStepUI::fillDuration);
    t.Field("fillEase", &ProcessStepUI::fillEase);
    t.Field("tickPopScale", &ProcessStepUI::tickPopScale);
    t.Field("tickPopDuration", &ProcessStepUI::tickPopDuration);
    t.Method("ResetUI", &ProcessStepUI::ResetUI);
    t.Method("UpdateProgress", &ProcessStepUI::UpdateProgress);
    t.Method("SetComplete", &ProcessStepUI::SetComplete);
}

ENGINE_REGISTER_TYPE(ProcessStepUI, "ProcessStepUI")
