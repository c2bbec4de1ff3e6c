/*
 * Exposes a leaf tally linked to an L3_Path. The trigger callback ignores what enters, so counter
 * and hasCompleted keep the values they were given.
 */
#include "game/Template/L3P_LeaveBoundary.h"
#include "game/Template/L3_Path.h"

void L3P_LeaveBoundary::OnTriggerEnter2D(engine::Collider2D&) {}

void L3P_LeaveBoundary::Reflect(engine::TypeInfo<L3P_LeaveBoundary>& t) {
    t.Base<engine::Component>();
    t.Field("_pathScript", &L3P_LeaveBoundary::_pathScript);
    t.Field("leavesToCollect", &L3P_LeaveBoundary::leavesToCollect);
    t.Field("counter", &L3P_LeaveBoundary::counter);
    t.Field("hasCompleted", &L3P_LeaveBoundary::hasCompleted);
}

ENGINE_REGISTER_TYPE(L3P_LeaveBoundary, "L3P_LeaveBoundary")
