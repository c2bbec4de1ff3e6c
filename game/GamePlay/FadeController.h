#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

// Fades a full-screen overlay to opaque and back, as awaitable tasks, so a
// step can change the view behind a dark screen. The latest one created is
// the Instance; it is not kept across scene loads.
class FadeController : public engine::Component {
public:
    static inline engine::Ref<FadeController> Instance;

    engine::Ref<engine::Image> fadeImage;   // without it every fade ends at once
    float defaultFadeDuration = 0.5f;       // used for a negative duration

    // Transparent to opaque over `duration` seconds of game time; the
    // overlay stays shown and opaque.
    engine::Task<> FadeIn(float duration);
    // Opaque to transparent, then colour (0, 0, 0, 0) and the overlay hidden.
    engine::Task<> FadeOut(float duration);
    // A short dim (to 0.4 black over a second) and undim, then hidden.
    engine::Routine TransitionDelay();
    // For scene bindings: starts TransitionDelay on this component.
    void StartTransitionDelay();

    void Awake() override;

    static void Reflect(engine::TypeInfo<FadeController>& t);

    static constexpr float kTransitionAlpha = 0.4f;

private:
    engine::Task<> Fade(float duration, bool toOpaque);
};
