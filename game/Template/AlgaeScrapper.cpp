/*
 * Holds the scrapper's empty operations and its reflection table, which covers all six fields and
 * four methods. Start and the trigger hook are not in the table.
 */
#include "game/Template/AlgaeScrapper.h"

#include "game/Template/Draggable.h"

void AlgaeScrapper::EnableScrapperDragAgain() {}
void AlgaeScrapper::EnableAllAlgaeCollider() {}
void AlgaeScrapper::PlayScrapperSfx() {}
// Despite its name, this leaves the object it is given untouched.
void AlgaeScrapper::DestroySceneObject(engine::Ref<engine::GameObject>) {}
void AlgaeScrapper::Start() {}
// A touch starts no animation and no delay; animationDelay is not read.
void AlgaeScrapper::OnTriggerEnter2D(engine::Collider2D&) {}

void AlgaeScrapper::Reflect(engine::TypeInfo<AlgaeScrapper>& t) {
    t.Base<engine::Component>();
    t.Field("scraperAnimator", &AlgaeScrapper::scraperAnimator);
    t.Field("scrapeCollider", &AlgaeScrapper::scrapeCollider);
    t.Field("draggableScript", &AlgaeScrapper::draggableScript);
    t.Field("animationDelay", &AlgaeScrapper::animationDelay);
    t.Field("isStoveLevel", &AlgaeScrapper::isStoveLevel);
    // Registers the whole list as one field under a single name.
    t.Field("algaeColliders", &AlgaeScrapper::algaeColliders);
    t.Method("EnableScrapperDragAgain", &AlgaeScrapper::EnableScrapperDragAgain);
    t.Method("EnableAllAlgaeCollider", &AlgaeScrapper::EnableAllAlgaeCollider);
    t.Method("PlayScrapperSfx", &AlgaeScrapper::PlayScrapperSfx);
    t.Method("DestroySceneObject", &AlgaeScrapper::DestroySceneObject);
}

ENGINE_REGISTER_TYPE(AlgaeScrapper, "AlgaeScrapper")
