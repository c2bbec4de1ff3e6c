/*
 * Gives a debris collecting state its reflected names, with empty step methods and a getter that
 * returns a constant.
 */
#include "game/Template/SinkState_DebrisCollect.h"

void SinkState_DebrisCollect::OnEnter() {}
void SinkState_DebrisCollect::OnExit() {}
void SinkState_DebrisCollect::OnAllDebriPicked() {}
// Neither raises debriPickCount nor calls OnAllDebriPicked: two calls on a new object leave the
// count at 0, the same value as the default RequiredDebriCount.
void SinkState_DebrisCollect::IncrementDebriCollectCount() {}
// The result is a literal, independent of debriPickCount, and the method has no entry below.
int SinkState_DebrisCollect::GetDebriPickCount() { return 0; }

void SinkState_DebrisCollect::Reflect(engine::TypeInfo<SinkState_DebrisCollect>& t) {
    t.Base<engine::Component>();
    t.Field("debriPickCount", &SinkState_DebrisCollect::debriPickCount);
    t.Field("RequiredDebriCount", &SinkState_DebrisCollect::RequiredDebriCount);
    t.Field("stateTransitionDelay", &SinkState_DebrisCollect::stateTransitionDelay);
    t.Field("sprayAnimator", &SinkState_DebrisCollect::sprayAnimator);
    t.Method("OnEnter", &SinkState_DebrisCollect::OnEnter);
    t.Method("OnExit", &SinkState_DebrisCollect::OnExit);
    t.Method("OnAllDebriPicked", &SinkState_DebrisCollect::OnAllDebriPicked);
    t.Method("IncrementDebriCollectCount", &SinkState_DebrisCollect::IncrementDebriCollectCount);
}

ENGINE_REGISTER_TYPE(SinkState_DebrisCollect, "SinkState_DebrisCollect")
