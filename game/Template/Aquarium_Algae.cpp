/*
 * Contains only the reflection table and the registration, since the class declares no other
 * function.
 */
#include "game/Template/Aquarium_Algae.h"


void Aquarium_Algae::Reflect(engine::TypeInfo<Aquarium_Algae>& t) {
    t.Base<engine::Component>();
    // Each entry pairs a text name with a member pointer, so a removed member breaks the build
    // here.
    t.Field("startPoint", &Aquarium_Algae::startPoint);
    t.Field("startPointRenderer", &Aquarium_Algae::startPointRenderer);
    t.Field("targetRenderer", &Aquarium_Algae::targetRenderer);
    t.Field("_animatorController", &Aquarium_Algae::_animatorController);
    t.Field("hightLightAnimator_algae", &Aquarium_Algae::hightLightAnimator_algae);
    t.Field("animationTime", &Aquarium_Algae::animationTime);
}

ENGINE_REGISTER_TYPE(Aquarium_Algae, "Aquarium_Algae")
