/*
 * Registers a panel listener whose cross-button handler is reachable by name and does nothing.
 */
#include "game/Template/NoWifi_Listener.h"

void NoWifi_Listener::OnClickCross() {}

void NoWifi_Listener::Reflect(engine::TypeInfo<NoWifi_Listener>& t) {
    t.Base<engine::Component>();
    t.Method("OnClickCross", &NoWifi_Listener::OnClickCross);
}

ENGINE_REGISTER_TYPE(NoWifi_Listener, "NoWifi_Listener")
