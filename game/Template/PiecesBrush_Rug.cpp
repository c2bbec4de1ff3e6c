/*
 * Publishes a rug brush whose drag, trigger and enable callbacks return without acting. Init does
 * not keep the manager it receives, and OnEnable and Disable leave isActive alone, so the brush
 * behaves the same before and after either call.
 */
#include "game/Template/PiecesBrush_Rug.h"

void PiecesBrush_Rug::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void PiecesBrush_Rug::OnDragStart() {}
void PiecesBrush_Rug::OnDragging(engine::Vector3) {}
void PiecesBrush_Rug::OnDragEnd() {}
void PiecesBrush_Rug::Disable() {}
void PiecesBrush_Rug::OnEnable() {}
void PiecesBrush_Rug::OnTriggerEnter2D(engine::Collider2D&) {}
void PiecesBrush_Rug::OnTriggerExit2D(engine::Collider2D&) {}

void PiecesBrush_Rug::Reflect(engine::TypeInfo<PiecesBrush_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &PiecesBrush_Rug::_dragController);
    t.Field("cardManager1", &PiecesBrush_Rug::cardManager1);
    t.Field("_animator", &PiecesBrush_Rug::_animator);
    t.Field("isActive", &PiecesBrush_Rug::isActive);
    t.Field("effectOb", &PiecesBrush_Rug::effectOb);
    t.Field("soundClip", &PiecesBrush_Rug::soundClip);
    t.Field("audioSource", &PiecesBrush_Rug::audioSource);
    // Unlike PaintRoller_Wall, this class lists Init although it takes an argument; OnDragging,
    // which also takes one, is not listed.
    t.Method("Init", &PiecesBrush_Rug::Init);
    t.Method("OnDragStart", &PiecesBrush_Rug::OnDragStart);
    t.Method("OnDragEnd", &PiecesBrush_Rug::OnDragEnd);
    t.Method("Disable", &PiecesBrush_Rug::Disable);
}

ENGINE_REGISTER_TYPE(PiecesBrush_Rug, "PiecesBrush_Rug")
