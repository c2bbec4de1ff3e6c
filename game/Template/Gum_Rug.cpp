/*
 * Does nothing when the gum is enabled, and registers its animation references, end points and
 * timing so they can be reached by name.
 */
#include "game/Template/Gum_Rug.h"

void Gum_Rug::OnEnable() {}

void Gum_Rug::Reflect(engine::TypeInfo<Gum_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("animatorController", &Gum_Rug::animatorController);
    t.Field("_renderer", &Gum_Rug::_renderer);
    t.Field("startPoint", &Gum_Rug::startPoint);
    t.Field("endPoint", &Gum_Rug::endPoint);
    t.Field("HighlightAnimator", &Gum_Rug::HighlightAnimator);
    t.Field("AnimationTime", &Gum_Rug::AnimationTime);
}

ENGINE_REGISTER_TYPE(Gum_Rug, "Gum_Rug")
