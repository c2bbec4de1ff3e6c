/*
 * Reflects a leaf tool's state for L3_Path, with links to both drag controller types. The trigger
 * callback and BlowOffLeave are empty, so the tally does not move.
 */
#include "game/Template/L3P_LeavesBlower.h"
#include "game/Template/L3_Path.h"

void L3P_LeavesBlower::BlowOffLeave(engine::Ref<L3_Leaves>, bool) {}
void L3P_LeavesBlower::OnTriggerEnter2D(engine::Collider2D&) {}

void L3P_LeavesBlower::Reflect(engine::TypeInfo<L3P_LeavesBlower>& t) {
    t.Base<engine::Component>();
    t.Field("_pathScript", &L3P_LeavesBlower::_pathScript);
    t.Field("_dragController", &L3P_LeavesBlower::_dragController);
    t.Field("_dragControllerV2", &L3P_LeavesBlower::_dragControllerV2);
    t.Field("isRewTool", &L3P_LeavesBlower::isRewTool);
    t.Field("leave", &L3P_LeavesBlower::leave);
    t.Field("dir", &L3P_LeavesBlower::dir);
    t.Field("leavesToCollect", &L3P_LeavesBlower::leavesToCollect);
    t.Field("counter", &L3P_LeavesBlower::counter);
    // The list ends without BlowOffLeave, which L3C_LeavesBlower does register, so it cannot be
    // looked up by name here.
    t.Field("hasCompleted", &L3P_LeavesBlower::hasCompleted);
}

ENGINE_REGISTER_TYPE(L3P_LeavesBlower, "L3P_LeavesBlower")
