/*
 * Supplies the empty callbacks of the plunger step and registers its two fields and four methods.
 */
#include "game/Template/ToiletState_Plunger.h"

#include "game/Template/ToolAnimator2D.h"

void ToiletState_Plunger::OnEnter() {}
void ToiletState_Plunger::OnExit() {}
// Draining doesn't lead on to CallAfterWaterHasDrained; the two are independent and neither uses
// stateTransitionDelay.
void ToiletState_Plunger::OnWaterDrained() {}
void ToiletState_Plunger::CallAfterWaterHasDrained() {}

void ToiletState_Plunger::Reflect(engine::TypeInfo<ToiletState_Plunger>& t) {
    // Only the Component base is declared to reflection; ILevelState is a C++ base that isn't
    // mentioned here.
    t.Base<engine::Component>();
    t.Field("stateTransitionDelay", &ToiletState_Plunger::stateTransitionDelay);
    t.Field("toolAnimator", &ToiletState_Plunger::toolAnimator);
    t.Method("OnEnter", &ToiletState_Plunger::OnEnter);
    t.Method("OnExit", &ToiletState_Plunger::OnExit);
    t.Method("OnWaterDrained", &ToiletState_Plunger::OnWaterDrained);
    t.Method("CallAfterWaterHasDrained", &ToiletState_Plunger::CallAfterWaterHasDrained);
}

ENGINE_REGISTER_TYPE(ToiletState_Plunger, "ToiletState_Plunger")
