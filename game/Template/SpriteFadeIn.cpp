/*
 * Registers a fade component's settings and its running state side by side, so both are reachable
 * by name. StartFadeIn and the lifecycle hooks are empty, so fadeTimer and isFading keep whatever
 * value they were given.
 */
#include "game/Template/SpriteFadeIn.h"

void SpriteFadeIn::StartFadeIn() {}
void SpriteFadeIn::Awake() {}
void SpriteFadeIn::Start() {}
void SpriteFadeIn::Update() {}

void SpriteFadeIn::Reflect(engine::TypeInfo<SpriteFadeIn>& t) {
    t.Base<engine::Component>();
    t.Field("fadeDuration", &SpriteFadeIn::fadeDuration);
    t.Field("playOnStart", &SpriteFadeIn::playOnStart);
    t.Field("spriteRenderer", &SpriteFadeIn::spriteRenderer);
    t.Field("fadeTimer", &SpriteFadeIn::fadeTimer);
    t.Field("isFading", &SpriteFadeIn::isFading);
    t.Method("StartFadeIn", &SpriteFadeIn::StartFadeIn);
}

ENGINE_REGISTER_TYPE(SpriteFadeIn, "SpriteFadeIn")
