/*
 * Gives the rug scrapper empty operations and registers its settings on top of those of Tool.
 */
#include "game/Template/GumScrapper_Rug.h"
#include "game/Template/Gum_Rug.h"

void GumScrapper_Rug::ScrapStain(engine::Ref<Gum_Rug>) {}
// Replaces the inherited Start without calling it.
void GumScrapper_Rug::Start() {}
void GumScrapper_Rug::OnTriggerEnter2D(engine::Collider2D&) {}

void GumScrapper_Rug::Reflect(engine::TypeInfo<GumScrapper_Rug>& t) {
    // Names Tool, the direct base, not Component. The HideHint and OnProgress callbacks are not in
    // the list and have to be assigned from C++.
    t.Base<Tool>();
    t.Field("_renderer", &GumScrapper_Rug::_renderer);
    t.Field("pivotPoint", &GumScrapper_Rug::pivotPoint);
    t.Field("moveSpeed", &GumScrapper_Rug::moveSpeed);
    t.Field("removeClip", &GumScrapper_Rug::removeClip);
    t.Field("sortingOrder", &GumScrapper_Rug::sortingOrder);
    t.Field("sortinglayer", &GumScrapper_Rug::sortinglayer);
    t.Method("ScrapStain", &GumScrapper_Rug::ScrapStain);
}

ENGINE_REGISTER_TYPE(GumScrapper_Rug, "GumScrapper_Rug")
