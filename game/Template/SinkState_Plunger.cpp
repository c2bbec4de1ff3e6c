/*
 * Describes a plunger state to reflection through two fields and four methods, whose bodies are
 * empty.
 */
#include "game/Template/SinkState_Plunger.h"

void SinkState_Plunger::OnEnter() {}
void SinkState_Plunger::OnExit() {}
// Does not go on to CallAfterWaterHasDrained or wait for stateTransitionDelay; the two drain
// methods are independent of each other.
void SinkState_Plunger::OnWaterDrained() {}
void SinkState_Plunger::CallAfterWaterHasDrained() {}

void SinkState_Plunger::Reflect(engine::TypeInfo<SinkState_Plunger>& t) {
    t.Base<engine::Component>();
    t.Field("stateTransitionDelay", &SinkState_Plunger::stateTransitionDelay);
    t.Field("sprayAnimator", &SinkState_Plunger::sprayAnimator);
    t.Method("OnEnter", &SinkState_Plunger::OnEnter);
    t.Method("OnExit", &SinkState_Plunger::OnExit);
    t.Method("OnWaterDrained", &SinkState_Plunger::OnWaterDrained);
    t.Method("CallAfterWaterHasDrained", &SinkState_Plunger::CallAfterWaterHasDrained);
}

ENGINE_REGISTER_TYPE(SinkState_Plunger, "SinkState_Plunger")
