/*
 * Publishes the tap step's objects, button and delay to reflection, with empty bodies for its
 * three operations.
 */
#include "game/Template/SinkState_TapFixed.h"

void SinkState_TapFixed::OnEnter() {}
void SinkState_TapFixed::OnExit() {}
void SinkState_TapFixed::OnClickTapFixButton() {}

void SinkState_TapFixed::Reflect(engine::TypeInfo<SinkState_TapFixed>& t) {
    t.Base<engine::Component>();
    t.Field("TapFixPanel", &SinkState_TapFixed::TapFixPanel);
    t.Field("DirtyTap", &SinkState_TapFixed::DirtyTap);
    t.Field("CleanTap", &SinkState_TapFixed::CleanTap);
    t.Field("tapButton", &SinkState_TapFixed::tapButton);
    t.Field("stateTransitionDelay", &SinkState_TapFixed::stateTransitionDelay);
    t.Method("OnEnter", &SinkState_TapFixed::OnEnter);
    t.Method("OnExit", &SinkState_TapFixed::OnExit);
    // Makes the handler available by name; no code here attaches it to tapButton, and calling it
    // leaves DirtyTap and CleanTap unchanged.
    t.Method("OnClickTapFixButton", &SinkState_TapFixed::OnClickTapFixButton);
}

ENGINE_REGISTER_TYPE(SinkState_TapFixed, "SinkState_TapFixed")
