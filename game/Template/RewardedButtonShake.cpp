/*
 * Binds the shake settings, cached transform values and callable methods of this component to
 * names in the engine's reflection. The other bodies are empty, so no call starts a tween, moves
 * the button or sets isShaking, and the order of calls makes no difference. Reflect is therefore
 * the one function here with an effect, and what it lists decides what can be found by name.
 */
#include "game/Template/RewardedButtonShake.h"

void RewardedButtonShake::SetPositions() {}
void RewardedButtonShake::StartShakeAnimation() {}
void RewardedButtonShake::StopShakeAnimation() {}
void RewardedButtonShake::PerformShake() {}
void RewardedButtonShake::PerformIntenseShake() {}
void RewardedButtonShake::PerformPulseAnimation() {}
void RewardedButtonShake::OnRewardedAdWatched() {}
void RewardedButtonShake::ResetButton() {}
void RewardedButtonShake::OnButtonClick() {}
// The four lifecycle overrides replace the base versions without calling them, so any base
// behaviour needed later has to be called explicitly.
void RewardedButtonShake::Awake() {}
void RewardedButtonShake::Start() {}
void RewardedButtonShake::OnDestroy() {}
void RewardedButtonShake::OnDisable() {}

void RewardedButtonShake::Reflect(engine::TypeInfo<RewardedButtonShake>& t) {
    t.Base<engine::Component>();
    t.Field("shakeDuration", &RewardedButtonShake::shakeDuration);
    t.Field("shakeStrength", &RewardedButtonShake::shakeStrength);
    t.Field("shakeVibrato", &RewardedButtonShake::shakeVibrato);
    t.Field("shakeRandomness", &RewardedButtonShake::shakeRandomness);
    t.Field("snapping", &RewardedButtonShake::snapping);
    t.Field("fadeOut", &RewardedButtonShake::fadeOut);
    t.Field("delayBetweenShakes", &RewardedButtonShake::delayBetweenShakes);
    t.Field("autoStart", &RewardedButtonShake::autoStart);
    t.Field("loopShake", &RewardedButtonShake::loopShake);
    t.Field("enableScaleEffect", &RewardedButtonShake::enableScaleEffect);
    t.Field("scaleMultiplier", &RewardedButtonShake::scaleMultiplier);
    t.Field("scaleDuration", &RewardedButtonShake::scaleDuration);
    t.Field("enableGlowEffect", &RewardedButtonShake::enableGlowEffect);
    t.Field("glowImage", &RewardedButtonShake::glowImage);
    t.Field("glowColor", &RewardedButtonShake::glowColor);
    t.Field("glowDuration", &RewardedButtonShake::glowDuration);
    // From here on the fields hold references and state rather than tuning values, yet they are
    // registered the same way, so they too can be reached by name.
    t.Field("rectTransform", &RewardedButtonShake::rectTransform);
    t.Field("originalPosition", &RewardedButtonShake::originalPosition);
    t.Field("originalScale", &RewardedButtonShake::originalScale);
    t.Field("button", &RewardedButtonShake::button);
    // shakeSequence is a member as well but has no entry, so the tween handle stays out of
    // reflection.
    t.Field("isShaking", &RewardedButtonShake::isShaking);
    // These nine methods take no arguments and return nothing; the lifecycle overrides are left
    // out of the list.
    t.Method("SetPositions", &RewardedButtonShake::SetPositions);
    t.Method("StartShakeAnimation", &RewardedButtonShake::StartShakeAnimation);
    t.Method("StopShakeAnimation", &RewardedButtonShake::StopShakeAnimation);
    t.Method("PerformShake", &RewardedButtonShake::PerformShake);
    t.Method("PerformIntenseShake", &RewardedButtonShake::PerformIntenseShake);
    t.Method("PerformPulseAnimation", &RewardedButtonShake::PerformPulseAnimation);
    t.Method("OnRewardedAdWatched", &RewardedButtonShake::OnRewardedAdWatched);
    t.Method("ResetButton", &RewardedButtonShake::ResetButton);
    t.Method("OnButtonClick", &RewardedButtonShake::OnButtonClick);
}

ENGINE_REGISTER_TYPE(RewardedButtonShake, "RewardedButtonShake")
