/*
 * Reflects the state of a leaf tool tied to L3_Car; neither the trigger callback nor BlowOffLeave
 * changes it.
 */
#include "game/Template/L3C_LeavesBlower.h"
#include "game/Template/L3_Car.h"

void L3C_LeavesBlower::BlowOffLeave(engine::Ref<L3_Leaves>) {}
void L3C_LeavesBlower::OnTriggerEnter2D(engine::Collider2D&) {}

void L3C_LeavesBlower::Reflect(engine::TypeInfo<L3C_LeavesBlower>& t) {
    t.Base<engine::Component>();
    // Refers to an L3_Car here, while L3P_LeavesBlower uses the same name for an L3_Path.
    t.Field("_pathScript", &L3C_LeavesBlower::_pathScript);
    t.Field("_dragController", &L3C_LeavesBlower::_dragController);
    t.Field("isRewTool", &L3C_LeavesBlower::isRewTool);
    t.Field("leave", &L3C_LeavesBlower::leave);
    t.Field("dir", &L3C_LeavesBlower::dir);
    t.Field("leavesToCollect", &L3C_LeavesBlower::leavesToCollect);
    // By default counter and leavesToCollect are both 0, so they match before anything is counted.
    t.Field("counter", &L3C_LeavesBlower::counter);
    t.Field("hasCompleted", &L3C_LeavesBlower::hasCompleted);
    t.Method("BlowOffLeave", &L3C_LeavesBlower::BlowOffLeave);
}

ENGINE_REGISTER_TYPE(L3C_LeavesBlower, "L3C_LeavesBlower")
