/*
 * Extends DragSC with two layer objects, two rotation values and a trash tally, all reflected,
 * while the drag steps, MoveOut and the trigger callback do nothing.
 */
#include "game/Template/L3Pool_Net.h"

void L3Pool_Net::BeginDrag() {}
void L3Pool_Net::DoDrag() {}
void L3Pool_Net::EndDrag() {}
void L3Pool_Net::MoveOut() {}
void L3Pool_Net::OnTriggerEnter2D(engine::Collider2D&) {}

void L3Pool_Net::Reflect(engine::TypeInfo<L3Pool_Net>& t) {
    t.Base<DragSC>();
    t.Field("sp_frontLayer", &L3Pool_Net::sp_frontLayer);
    t.Field("sp_inWater", &L3Pool_Net::sp_inWater);
    // Matches the member's spelling; a lookup by name has to use it too.
    t.Field("defaulRotationZ", &L3Pool_Net::defaulRotationZ);
    t.Field("pressedRotationZ", &L3Pool_Net::pressedRotationZ);
    t.Field("trashHolder", &L3Pool_Net::trashHolder);
    t.Field("totalTrashes", &L3Pool_Net::totalTrashes);
    // Starts at 0 like totalTrashes, so the two are equal until a total is set.
    t.Field("counter", &L3Pool_Net::counter);
    t.Method("BeginDrag", &L3Pool_Net::BeginDrag);
    t.Method("DoDrag", &L3Pool_Net::DoDrag);
    t.Method("EndDrag", &L3Pool_Net::EndDrag);
    t.Method("MoveOut", &L3Pool_Net::MoveOut);
}

ENGINE_REGISTER_TYPE(L3Pool_Net, "L3Pool_Net")
