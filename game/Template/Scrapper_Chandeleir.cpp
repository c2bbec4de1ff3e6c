/*
 * Binds a Tool subclass to the reflection system under its own name; its two own operations have
 * empty bodies, and OnProgress is left out of the field table.
 */
#include "game/Template/Scrapper_Chandeleir.h"

void Scrapper_Chandeleir::ScrapStain(engine::Ref<engine::Transform>) {}
void Scrapper_Chandeleir::OnTriggerEnter2D(engine::Collider2D&) {}

void Scrapper_Chandeleir::Reflect(engine::TypeInfo<Scrapper_Chandeleir>& t) {
    t.Base<Tool>();
    t.Field("animatorScrapper", &Scrapper_Chandeleir::animatorScrapper);
    t.Field("animatorOb", &Scrapper_Chandeleir::animatorOb);
    t.Field("_clip", &Scrapper_Chandeleir::_clip);
    t.Method("ScrapStain", &Scrapper_Chandeleir::ScrapStain);
}

ENGINE_REGISTER_TYPE(Scrapper_Chandeleir, "Scrapper_Chandeleir")
