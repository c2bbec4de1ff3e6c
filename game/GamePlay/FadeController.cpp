/*
 * Drives the alpha of one overlay image frame by frame from coroutines. FadeIn and FadeOut both
 * wrap Fade, which keeps the image's red, green and blue and moves only its alpha, while
 * TransitionDelay runs a black rise and fall of its own. They all write the same image, so let one
 * finish before starting another.
 */
#include "game/GamePlay/FadeController.h"

#include "engine/core/Time.h"

void FadeController::Awake() { Instance = this; }

engine::Task<> FadeController::FadeIn(float duration) {
    auto fade = Fade(duration, true);
    co_await fade;
}

engine::Task<> FadeController::FadeOut(float duration) {
    auto fade = Fade(duration, false);
    co_await fade;
}

engine::Task<> FadeController::Fade(float duration, bool toOpaque) {
    if (duration < 0.0f) duration = defaultFadeDuration;
    engine::Ref<engine::Image> overlay = fadeImage;
    if (!overlay) co_return;
    overlay->gameObject().SetActive(true);
    const engine::Color base = overlay->color;
    float t = 0.0f;
    while (t < 1.0f) {
        // With 0.5 s and frames of 0.1 s, t grows by 0.2 per pass; a zero duration gives 1 in the
        // first pass, so nothing is divided by zero.
        t = duration > 0.0f ? t + engine::Time::deltaTime() / duration : 1.0f;
        const float k = engine::Mathf::Clamp01(t);
        overlay->color = {base.r, base.g, base.b, toOpaque ? k : 1.0f - k};
        co_await engine::NextFrame{};
        // The image may have been destroyed during the wait, so the reference is tested before the
        // next write.
        if (!overlay) co_return;
    }
    if (!toOpaque) {
        overlay->color = {0, 0, 0, 0};
        overlay->gameObject().SetActive(false);
    }
}

engine::Routine FadeController::TransitionDelay() {
    engine::Ref<engine::Image> overlay = fadeImage;
    if (!overlay) co_return;
    overlay->gameObject().SetActive(true);
    overlay->color = {0, 0, 0, 0};
    co_await engine::NextFrame{};
    float t = 0.0f;
    for (;;) {   // rise
        if (!overlay) co_return;
        t += engine::Time::deltaTime();
        if (t >= 1.0f) {
            // The rise ends on exactly the peak alpha however long the last frame was, and t
            // starts again from 0 for the fall.
            overlay->color = {0, 0, 0, kTransitionAlpha};
            t = 0.0f;
            co_await engine::NextFrame{};
            break;
        }
        overlay->color = {0, 0, 0, kTransitionAlpha * t};
        co_await engine::NextFrame{};
    }
    for (;;) {   // fall
        if (!overlay) co_return;
        t += engine::Time::deltaTime();
        if (t >= 1.0f) {
            overlay->gameObject().SetActive(false);
            co_return;
        }
        // At t = 0.25 this gives 0.4 - 0.1 = 0.3.
        overlay->color = {0, 0, 0, kTransitionAlpha - kTransitionAlpha * t};
        co_await engine::NextFrame{};
    }
}

void FadeController::StartTransitionDelay() { StartRoutine(TransitionDelay()); }

void FadeController::Reflect(engine::TypeInfo<FadeController>& t) {
    t.Base<engine::Component>();
    t.Field("fadeImage", &FadeController::fadeImage);
    t.Field("defaultFadeDuration", &FadeController::defaultFadeDuration);
    t.Method("TransitionDelay", &FadeController::StartTransitionDelay);
}

ENGINE_REGISTER_TYPE(FadeController, "FadeController")
