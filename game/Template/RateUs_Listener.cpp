/*
 * Registers three click methods by name with no fields beside them; their bodies are empty, so a
 * button bound to one gets no response.
 */
#include "game/Template/RateUs_Listener.h"

void RateUs_Listener::OnClickClose() {}
void RateUs_Listener::PlayButtonClick() {}
void RateUs_Listener::OnClickSure() {}

void RateUs_Listener::Reflect(engine::TypeInfo<RateUs_Listener>& t) {
    t.Base<engine::Component>();
    t.Method("OnClickClose", &RateUs_Listener::OnClickClose);
    t.Method("PlayButtonClick", &RateUs_Listener::PlayButtonClick);
    t.Method("OnClickSure", &RateUs_Listener::OnClickSure);
}

ENGINE_REGISTER_TYPE(RateUs_Listener, "RateUs_Listener")
