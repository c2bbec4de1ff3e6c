/*
 * Exposes the spring's fields to reflection under their names; the type has no behaviour of its
 * own, and Sofa_SpringRemover reads these fields while it pulls the spring.
 */
#include "game/Sofa/Sofa_Spring.h"

void Sofa_Spring::Reflect(engine::TypeInfo<Sofa_Spring>& t) {
    t.Base<engine::Component>();
    t.Field("animatorController", &Sofa_Spring::animatorController);
    t.Field("_renderer", &Sofa_Spring::_renderer);
    t.Field("StartPoint", &Sofa_Spring::StartPoint);
    t.Field("endPoint", &Sofa_Spring::endPoint);
    t.Field("_audioClip", &Sofa_Spring::_audioClip);
    t.Field("highlightAnimator", &Sofa_Spring::highlightAnimator);
    t.Field("AnimationTime", &Sofa_Spring::AnimationTime);
}

ENGINE_REGISTER_TYPE(Sofa_Spring, "Sofa_Spring")
