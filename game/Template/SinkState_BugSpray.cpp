/*
 * Lists a bug spray state's data and methods for reflection; its step methods are empty, so
 * counting and completion change no field.
 */
#include "game/Template/SinkState_BugSpray.h"

void SinkState_BugSpray::OnEnter() {}
void SinkState_BugSpray::EnableProgressionBarAnimation() {}
void SinkState_BugSpray::OnExit() {}
void SinkState_BugSpray::OnAllInsectsKilled() {}
void SinkState_BugSpray::IncrementInsectKillCount() {}
// Returns 0 whatever insectKillCount holds, for example 0 for a stored count of 3; the stored
// value is reachable through its field entry.
int SinkState_BugSpray::GetInsectKillCount() { return 0; }

void SinkState_BugSpray::Reflect(engine::TypeInfo<SinkState_BugSpray>& t) {
    t.Base<engine::Component>();
    t.Field("insectKillCount", &SinkState_BugSpray::insectKillCount);
    t.Field("stateTransitionDelay", &SinkState_BugSpray::stateTransitionDelay);
    t.Field("sprayAnimator", &SinkState_BugSpray::sprayAnimator);
    // Member and string share this exact spelling, so a lookup by name has to use it as well.
    t.Field("reuiredInsectToKilled", &SinkState_BugSpray::reuiredInsectToKilled);
    t.Method("OnEnter", &SinkState_BugSpray::OnEnter);
    t.Method("EnableProgressionBarAnimation", &SinkState_BugSpray::EnableProgressionBarAnimation);
    t.Method("OnExit", &SinkState_BugSpray::OnExit);
    t.Method("OnAllInsectsKilled", &SinkState_BugSpray::OnAllInsectsKilled);
    t.Method("IncrementInsectKillCount", &SinkState_BugSpray::IncrementInsectKillCount);
}

ENGINE_REGISTER_TYPE(SinkState_BugSpray, "SinkState_BugSpray")
