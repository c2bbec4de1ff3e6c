/*
 * Describes the bug-removal step for reflection and supplies the empty enter and exit callbacks of
 * its level state. The kill count is not tracked by the methods.
 */
#include "game/Template/FrideState_BugRemove.h"

void FrideState_BugRemove::OnEnter() {}
void FrideState_BugRemove::OnExit() {}
void FrideState_BugRemove::OnAllInsectsKilled() {}
void FrideState_BugRemove::IncrementInsectKillCount() {}
// Returns a constant and not the field: with insectKillCount set to 3, the result is still 0.
int FrideState_BugRemove::GetInsectKillCount() { return 0; }

void FrideState_BugRemove::Reflect(engine::TypeInfo<FrideState_BugRemove>& t) {
    // Only the component base is named here, though the class also derives from ILevelState.
    t.Base<engine::Component>();
    t.Field("insectKillCount", &FrideState_BugRemove::insectKillCount);
    t.Field("requiredBugsToKill", &FrideState_BugRemove::requiredBugsToKill);
    t.Field("stateTransitionDelay", &FrideState_BugRemove::stateTransitionDelay);
    t.Field("sprayAnimator", &FrideState_BugRemove::sprayAnimator);
    t.Method("OnEnter", &FrideState_BugRemove::OnEnter);
    t.Method("OnExit", &FrideState_BugRemove::OnExit);
    t.Method("OnAllInsectsKilled", &FrideState_BugRemove::OnAllInsectsKilled);
    t.Method("IncrementInsectKillCount", &FrideState_BugRemove::IncrementInsectKillCount);
}

ENGINE_REGISTER_TYPE(FrideState_BugRemove, "FrideState_BugRemove")
