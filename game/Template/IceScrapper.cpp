/*
 * Publishes the scraper's references and timing values to reflection, while its callbacks leave
 * them untouched. The Draggable header supplies the type that IceScrapper.h only forward-declares.
 */
#include "game/Template/IceScrapper.h"

#include "game/Template/Draggable.h"

void IceScrapper::DisableAnimatorAgain() {}
void IceScrapper::Start() {}
void IceScrapper::OnTriggerEnter2D(engine::Collider2D&) {}

void IceScrapper::Reflect(engine::TypeInfo<IceScrapper>& t) {
    t.Base<engine::Component>();
    t.Field("scrapperAnimator", &IceScrapper::scrapperAnimator);
    t.Field("moveUnderDuration", &IceScrapper::moveUnderDuration);
    t.Field("offsetY", &IceScrapper::offsetY);
    t.Field("returnDuration", &IceScrapper::returnDuration);
    t.Field("draggable", &IceScrapper::draggable);
    t.Field("spriteRenderer", &IceScrapper::spriteRenderer);
    t.Field("scraperCollider", &IceScrapper::scraperCollider);
    // The one operation registered by name; Start and OnTriggerEnter2D are Component overrides and
    // are not listed here.
    t.Method("DisableAnimatorAgain", &IceScrapper::DisableAnimatorAgain);
}

ENGINE_REGISTER_TYPE(IceScrapper, "IceScrapper")
