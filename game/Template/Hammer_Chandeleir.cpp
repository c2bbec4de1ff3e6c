/*
 * Gives the chandelier hammer empty scrape and trigger operations and registers its references on
 * top of Tool.
 */
#include "game/Template/Hammer_Chandeleir.h"

void Hammer_Chandeleir::ScrapStain() {}
void Hammer_Chandeleir::OnTriggerEnter2D(engine::Collider2D&) {}

void Hammer_Chandeleir::Reflect(engine::TypeInfo<Hammer_Chandeleir>& t) {
    // OnProgress is not among the entries that follow, so it is set from C++.
    t.Base<Tool>();
    t.Field("animator", &Hammer_Chandeleir::animator);
    t.Field("animatorHammerOb", &Hammer_Chandeleir::animatorHammerOb);
    t.Field("hitAudClip", &Hammer_Chandeleir::hitAudClip);
    t.Method("ScrapStain", &Hammer_Chandeleir::ScrapStain);
}

ENGINE_REGISTER_TYPE(Hammer_Chandeleir, "Hammer_Chandeleir")
