/*
 * Publishes the tape step's single delay field and four empty operations to reflection.
 */
#include "game/Template/SinkState_TapeFix.h"

void SinkState_TapeFix::OnEnter() {}
void SinkState_TapeFix::OnExit() {}
void SinkState_TapeFix::OnTapeFixed() {}
void SinkState_TapeFix::TapeIsPlaced() {}

void SinkState_TapeFix::Reflect(engine::TypeInfo<SinkState_TapeFix>& t) {
    t.Base<engine::Component>();
    // The delay starts at 0.0 and is not read by the operations above, so changing it does not
    // alter what they do.
    t.Field("stateTransitionDelay", &SinkState_TapeFix::stateTransitionDelay);
    t.Method("OnEnter", &SinkState_TapeFix::OnEnter);
    t.Method("OnExit", &SinkState_TapeFix::OnExit);
    t.Method("OnTapeFixed", &SinkState_TapeFix::OnTapeFixed);
    t.Method("TapeIsPlaced", &SinkState_TapeFix::TapeIsPlaced);
}

ENGINE_REGISTER_TYPE(SinkState_TapeFix, "SinkState_TapeFix")
