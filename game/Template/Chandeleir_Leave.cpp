/*
 * Reflects four references, an animator controller and a time value, then registers the type.
 * There are no operations here, so Reflect is the only function defined.
 */
#include "game/Template/Chandeleir_Leave.h"


void Chandeleir_Leave::Reflect(engine::TypeInfo<Chandeleir_Leave>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Chandeleir_Leave::_renderer);
    t.Field("_collider", &Chandeleir_Leave::_collider);
    t.Field("_startPoint", &Chandeleir_Leave::_startPoint);
    t.Field("_controller", &Chandeleir_Leave::_controller);
    t.Field("highlightAnimator", &Chandeleir_Leave::highlightAnimator);
    t.Field("AnimationTime", &Chandeleir_Leave::AnimationTime);
}

ENGINE_REGISTER_TYPE(Chandeleir_Leave, "Chandeleir_Leave")
