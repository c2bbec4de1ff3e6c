/*
 * Replaces the Tool's drag start and end with empty bodies and publishes the brush's own fields.
 * No state passes between the methods, as none of them touches a member.
 */
#include "game/Template/AlgaeBrush_Rug.h"
#include "game/Template/Algae_Rug.h"

// Does not call Tool::OnDraggingStart, so whatever the base does at that point is skipped for this
// brush.
void AlgaeBrush_Rug::OnDraggingStart() {}
void AlgaeBrush_Rug::OnDraggingEnd() {}
void AlgaeBrush_Rug::Start() {}
void AlgaeBrush_Rug::Update() {}
void AlgaeBrush_Rug::OnTriggerEnter2D(engine::Collider2D&) {}
void AlgaeBrush_Rug::OnTriggerExit2D(engine::Collider2D&) {}

void AlgaeBrush_Rug::Reflect(engine::TypeInfo<AlgaeBrush_Rug>& t) {
    // Names Tool as the base, in step with the class declaration; change both together.
    t.Base<Tool>();
    t.Field("_renderer", &AlgaeBrush_Rug::_renderer);
    t.Field("_animator", &AlgaeBrush_Rug::_animator);
    t.Field("_collider", &AlgaeBrush_Rug::_collider);
    t.Field("_particleEffect", &AlgaeBrush_Rug::_particleEffect);
    t.Field("fadeRate", &AlgaeBrush_Rug::fadeRate);
    t.Field("moveSpeed", &AlgaeBrush_Rug::moveSpeed);
    t.Field("soundClip", &AlgaeBrush_Rug::soundClip);
    t.Field("sortingOrder", &AlgaeBrush_Rug::sortingOrder);
    t.Field("sortinglayer", &AlgaeBrush_Rug::sortinglayer);
    t.Field("isMoving", &AlgaeBrush_Rug::isMoving);
    t.Field("audioSource", &AlgaeBrush_Rug::audioSource);
    // OnProgress is the one data member not listed in this table.
    t.Field("allAlgaes", &AlgaeBrush_Rug::allAlgaes);
    t.Method("OnDraggingStart", &AlgaeBrush_Rug::OnDraggingStart);
    t.Method("OnDraggingEnd", &AlgaeBrush_Rug::OnDraggingEnd);
}

ENGINE_REGISTER_TYPE(AlgaeBrush_Rug, "AlgaeBrush_Rug")
