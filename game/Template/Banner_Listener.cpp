/*
 * Registers a component with no fields and one method, OnClickCross, whose body is empty.
 */
#include "game/Template/Banner_Listener.h"

void Banner_Listener::OnClickCross() {}

void Banner_Listener::Reflect(engine::TypeInfo<Banner_Listener>& t) {
    t.Base<engine::Component>();
    t.Method("OnClickCross", &Banner_Listener::OnClickCross);
}

ENGINE_REGISTER_TYPE(Banner_Listener, "Banner_Listener")
