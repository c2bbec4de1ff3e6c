/*
 * Supplies the panel's empty operations and the table that lists its fields and methods under text
 * names for the engine's reflection.
 */
#include "game/Template/AdLoadingPanel_Listener.h"

void AdLoadingPanel_Listener::EnableGlowingState() {}
// Hands back a default-made routine, with no loading steps or waits put in it.
engine::Routine AdLoadingPanel_Listener::LoadingRoutine() { return {}; }
void AdLoadingPanel_Listener::AdsLoading() {}
void AdLoadingPanel_Listener::MustDeactivatePanel() {}
void AdLoadingPanel_Listener::OnEnable() {}

void AdLoadingPanel_Listener::Reflect(engine::TypeInfo<AdLoadingPanel_Listener>& t) {
    t.Base<engine::Component>();
    t.Field("DirtyState", &AdLoadingPanel_Listener::DirtyState);
    t.Field("GlowingState", &AdLoadingPanel_Listener::GlowingState);
    t.Field("CleanState", &AdLoadingPanel_Listener::CleanState);
    t.Field("Broom", &AdLoadingPanel_Listener::Broom);
    t.Field("isAllowToShowADD", &AdLoadingPanel_Listener::isAllowToShowADD);
    // LoadingRoutine and OnEnable are not listed, so this table offers only three of the
    // operations by name.
    t.Method("EnableGlowingState", &AdLoadingPanel_Listener::EnableGlowingState);
    t.Method("AdsLoading", &AdLoadingPanel_Listener::AdsLoading);
    t.Method("MustDeactivatePanel", &AdLoadingPanel_Listener::MustDeactivatePanel);
}

ENGINE_REGISTER_TYPE(AdLoadingPanel_Listener, "AdLoadingPanel_Listener")
