/*
 * Registers the stain's scrape points, renderer, highlight and timing with the engine; the scraper
 * that touches it does the work.
 */
#include "game/Sofa/Sofa_Gum.h"

void Sofa_Gum::Reflect(engine::TypeInfo<Sofa_Gum>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Sofa_Gum::_renderer);
    t.Field("startPoint", &Sofa_Gum::startPoint);
    t.Field("endPoint", &Sofa_Gum::endPoint);
    t.Field("highlightAnimator", &Sofa_Gum::highlightAnimator);
    t.Field("AnimationTime", &Sofa_Gum::AnimationTime);
}

ENGINE_REGISTER_TYPE(Sofa_Gum, "Sofa_Gum")
