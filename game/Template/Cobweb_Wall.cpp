/*
 * Implements a Tool subclass with empty overrides and describes its own fields on top of those of
 * Tool.
 */
#include "game/Template/Cobweb_Wall.h"
#include "game/Template/Web_Wall.h"

// Replaces the Tool version without calling it, so a virtual call on this type runs none of the
// base behaviour.
void Cobweb_Wall::OnDraggingStart() {}
void Cobweb_Wall::ScrapStain(engine::Ref<Web_Wall>) {}
void Cobweb_Wall::Start() {}
void Cobweb_Wall::OnTriggerEnter2D(engine::Collider2D&) {}

void Cobweb_Wall::Reflect(engine::TypeInfo<Cobweb_Wall>& t) {
    // Names Tool, the direct base, where components without an intermediate class name
    // engine::Component.
    t.Base<Tool>();
    t.Field("_cobWebAnimator", &Cobweb_Wall::_cobWebAnimator);
    t.Field("_renderer", &Cobweb_Wall::_renderer);
    t.Field("moveTime", &Cobweb_Wall::moveTime);
    t.Field("sortingOrder", &Cobweb_Wall::sortingOrder);
    t.Method("OnDraggingStart", &Cobweb_Wall::OnDraggingStart);
    t.Method("ScrapStain", &Cobweb_Wall::ScrapStain);
}

ENGINE_REGISTER_TYPE(Cobweb_Wall, "Cobweb_Wall")
