/*
 * Exposes two button handlers by name; both return without doing anything, so a click bound to
 * them changes nothing.
 */
#include "game/Template/HUD_Listener.h"

void HUD_Listener::OnClickSettings() {}
void HUD_Listener::OnClickLevelSelection() {}

void HUD_Listener::Reflect(engine::TypeInfo<HUD_Listener>& t) {
    t.Base<engine::Component>();
    t.Method("OnClickSettings", &HUD_Listener::OnClickSettings);
    t.Method("OnClickLevelSelection", &HUD_Listener::OnClickLevelSelection);
}

ENGINE_REGISTER_TYPE(HUD_Listener, "HUD_Listener")
