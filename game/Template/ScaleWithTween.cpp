/*
 * Registers a duration, an ease and a starting scale with the engine's reflection; ScaleTo ignores
 * its target, so initialScale stays unchanged.
 */
#include "game/Template/ScaleWithTween.h"

void ScaleWithTween::ScaleTo(float) {}
void ScaleWithTween::Awake() {}

void ScaleWithTween::Reflect(engine::TypeInfo<ScaleWithTween>& t) {
    t.Base<engine::Component>();
    t.Field("duration", &ScaleWithTween::duration);
    t.Field("easeType", &ScaleWithTween::easeType);
    t.Field("initialScale", &ScaleWithTween::initialScale);
    t.Method("ScaleTo", &ScaleWithTween::ScaleTo);
}

ENGINE_REGISTER_TYPE(ScaleWithTween, "ScaleWithTween")
