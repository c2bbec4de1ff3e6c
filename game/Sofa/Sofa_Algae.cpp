/*
 * Registers the spot's state, trigger and bubbles with the engine; the fading itself is done by
 * the brush that touches it.
 */
#include "game/Sofa/Sofa_Algae.h"

void Sofa_Algae::Reflect(engine::TypeInfo<Sofa_Algae>& t) {
    t.Base<engine::Component>();
    t.Field("isClearing", &Sofa_Algae::isClearing);
    t.Field("alpha", &Sofa_Algae::alpha);
    t.Field("trigTime", &Sofa_Algae::trigTime);
    t.Field("_collider", &Sofa_Algae::_collider);
    t.Field("bubbles", &Sofa_Algae::bubbles);
}

ENGINE_REGISTER_TYPE(Sofa_Algae, "Sofa_Algae")
