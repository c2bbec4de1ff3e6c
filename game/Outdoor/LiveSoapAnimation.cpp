/*
 * Animates a foam patch's scale with tweens that chain themselves: LiveEffect swells the patch,
 * its completion starts RepeatLiveEffect, and that one's completion calls it again while
 * repeatLiveEffect stays true. FadeOut clears the flag before it kills the tweens, so the chain
 * can't start again. The callbacks hold a Ref and test it, because the component may be gone when
 * a tween ends.
 */
#include "game/Outdoor/LiveSoapAnimation.h"

#include "engine/core/Application.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"

using engine::Mathf;
using engine::Random;
using engine::Vector3;
using engine::tween::Ease;

namespace {
constexpr float kFadeTime = 0.35f;
}  // namespace

void LiveSoapAnimation::LiveEffect() {
    // A near-zero baseScale counts as not recorded yet, so later swells keep the scale stored by
    // the first.
    if (baseScale.sqrMagnitude() < 1e-10f) baseScale = transform().localScale();
    engine::tween::Kill(transform());
    // The 0.01 s floor keeps the duration positive even when both speed fields are set to zero.
    duration = std::max(0.01f, Random::Range(minSpeed, maxSpeed));
    engine::Ref<LiveSoapAnimation> self = this;
    engine::tween::Scale(transform(), Vector3::one(), duration).SetEase(Ease::InOutSine).OnComplete([self] {
        if (self && self->repeatLiveEffect) self->RepeatLiveEffect();
    });
}

void LiveSoapAnimation::RepeatLiveEffect() {
    if (!repeatLiveEffect) return;
    // Drawn in this order, so a seeded run repeats.
    const float d = Random::Range(0.6f, 1.0f);
    const Vector3 current = transform().localScale();
    const float dx = Random::Range(-0.25f, 0.25f);
    const float dy = Random::Range(-0.25f, 0.25f);
    if (!scaleTween.empty()) scaleTween.Kill();
    // Each squash starts from the current scale and is clamped: at x = 1.2 a dx of 0.2 gives 1.4,
    // held to 1.25, so the random steps can't add up to a badly distorted patch.
    const Vector3 to{Mathf::Clamp(current.x + dx, 0.75f, 1.25f), Mathf::Clamp(current.y + dy, 0.75f, 1.25f), 1};
    engine::Ref<LiveSoapAnimation> self = this;
    scaleTween = engine::tween::Scale(transform(), to, d).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->RepeatLiveEffect();
    });
}

void LiveSoapAnimation::FadeOut() {
    repeatLiveEffect = false;
    engine::tween::Kill(transform());
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // An earlier tween on the sprite is stopped first, so it can't work against the fade.
        engine::tween::Kill(*sprite);
        engine::tween::Fade(*sprite, 0, kFadeTime).SetEase(Ease::OutSine);
    }
    engine::tween::Scale(transform(), Vector3{0.9f, 0.9f, 0.9f}, kFadeTime).SetEase(Ease::OutSine);
}

void LiveSoapAnimation::Reflect(engine::TypeInfo<LiveSoapAnimation>& t) {
    t.Base<engine::Component>();
    t.Field("minSpeed", &LiveSoapAnimation::minSpeed);
    t.Field("maxSpeed", &LiveSoapAnimation::maxSpeed);
    t.Field("baseScale", &LiveSoapAnimation::baseScale);
    t.Field("duration", &LiveSoapAnimation::duration);
    t.Field("repeatLiveEffect", &LiveSoapAnimation::repeatLiveEffect);
    t.Method("LiveEffect", &LiveSoapAnimation::LiveEffect);
    t.Method("FadeOut", &LiveSoapAnimation::FadeOut);
}

ENGINE_REGISTER_TYPE(LiveSoapAnimation, "LiveSoapAnimation")
