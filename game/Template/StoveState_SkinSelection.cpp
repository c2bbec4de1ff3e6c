/*
 * Implements the skin-selection stove step with empty operations and publishes its object lists,
 * panel, button and methods by name. It shares the skin and panel methods with the dish-selection
 * step by name only; neither class calls the other.
 */
#include "game/Template/StoveState_SkinSelection.h"

void StoveState_SkinSelection::OnEnter() {}
void StoveState_SkinSelection::MustDeactivateLoadingPanel() {}
void StoveState_SkinSelection::EnableRespectivePan() {}
void StoveState_SkinSelection::OnExit() {}
void StoveState_SkinSelection::EnableSkinsPanel() {}
void StoveState_SkinSelection::OnClickNext() {}
// Takes an index but leaves it unused, so no range check is needed here; SetSkinOnPref below is
// the same.
void StoveState_SkinSelection::OnClickSkins(int) {}
void StoveState_SkinSelection::SetSkinOnPref(int) {}

void StoveState_SkinSelection::Reflect(engine::TypeInfo<StoveState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Field("skins", &StoveState_SkinSelection::skins);
    // The four pans entries are registered as pans, pans2, pans3, pans0, so their order here does
    // not follow the digits in the names.
    t.Field("pans", &StoveState_SkinSelection::pans);
    t.Field("pans2", &StoveState_SkinSelection::pans2);
    t.Field("pans3", &StoveState_SkinSelection::pans3);
    t.Field("pans0", &StoveState_SkinSelection::pans0);
    t.Field("skinsPanel", &StoveState_SkinSelection::skinsPanel);
    t.Field("NextButton", &StoveState_SkinSelection::NextButton);
    t.Field("cleanDefaultSink", &StoveState_SkinSelection::cleanDefaultSink);
    // All eight operations of the class are listed, including the two that take an int.
    t.Method("OnEnter", &StoveState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &StoveState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("EnableRespectivePan", &StoveState_SkinSelection::EnableRespectivePan);
    t.Method("OnExit", &StoveState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &StoveState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &StoveState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &StoveState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &StoveState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(StoveState_SkinSelection, "StoveState_SkinSelection")
