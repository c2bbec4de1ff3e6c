/*
 * Reflects the skin step's object lists, panel, button and animators, plus its eight operations,
 * and registers the type. The operations are empty, so the lists and the panel keep the state they
 * had before a call.
 */
#include "game/Template/CabinetState_SkinSelection.h"

void CabinetState_SkinSelection::OnEnter() {}
void CabinetState_SkinSelection::MustDeactivateLoadingPanel() {}
void CabinetState_SkinSelection::OnExit() {}
void CabinetState_SkinSelection::EnableSkinsPanel() {}
// Reads no preference and leaves the crokeries list unchanged.
void CabinetState_SkinSelection::SetCrokeriesFromPref() {}
void CabinetState_SkinSelection::OnClickNext() {}
// The index is discarded, so it is not checked against the size of skins and no entry is selected.
void CabinetState_SkinSelection::OnClickSkins(int) {}
void CabinetState_SkinSelection::SetSkinOnPref(int) {}

// Member pointers carry the exact signature, so OnClickSkins and SetSkinOnPref are registered as
// taking one int. A changed parameter list changes the pointer type handed to t.Method.
void CabinetState_SkinSelection::Reflect(engine::TypeInfo<CabinetState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Field("skins", &CabinetState_SkinSelection::skins);
    t.Field("crokeries", &CabinetState_SkinSelection::crokeries);
    t.Field("skinsPanel", &CabinetState_SkinSelection::skinsPanel);
    t.Field("NextButton", &CabinetState_SkinSelection::NextButton);
    t.Field("cleanDefaultCabinet", &CabinetState_SkinSelection::cleanDefaultCabinet);
    t.Field("animators", &CabinetState_SkinSelection::animators);
    t.Method("OnEnter", &CabinetState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &CabinetState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &CabinetState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &CabinetState_SkinSelection::EnableSkinsPanel);
    t.Method("SetCrokeriesFromPref", &CabinetState_SkinSelection::SetCrokeriesFromPref);
    t.Method("OnClickNext", &CabinetState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &CabinetState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &CabinetState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(CabinetState_SkinSelection, "CabinetState_SkinSelection")
