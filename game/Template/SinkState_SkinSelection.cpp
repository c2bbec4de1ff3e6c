/*
 * Exposes the skin choice step to reflection: its panel, button and skin objects as fields, and
 * its seven operations as named methods. The operations have empty bodies, so calling one by name
 * or directly leaves skins and the panels as they were.
 */
#include "game/Template/SinkState_SkinSelection.h"

void SinkState_SkinSelection::OnEnter() {}
void SinkState_SkinSelection::MustDeactivateLoadingPanel() {}
void SinkState_SkinSelection::OnExit() {}
void SinkState_SkinSelection::EnableSkinsPanel() {}
void SinkState_SkinSelection::OnClickNext() {}
// The index is not compared with the size of skins, and no element is read, so a negative index or
// an empty list has no effect.
void SinkState_SkinSelection::OnClickSkins(int) {}
void SinkState_SkinSelection::SetSkinOnPref(int) {}

void SinkState_SkinSelection::Reflect(engine::TypeInfo<SinkState_SkinSelection>& t) {
    t.Base<engine::Component>();
    // The whole vector is registered under one key, not one key per skin.
    t.Field("skins", &SinkState_SkinSelection::skins);
    t.Field("skinsPanel", &SinkState_SkinSelection::skinsPanel);
    t.Field("NextButton", &SinkState_SkinSelection::NextButton);
    t.Field("cleanDefaultSink", &SinkState_SkinSelection::cleanDefaultSink);
    t.Method("OnEnter", &SinkState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &SinkState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &SinkState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &SinkState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &SinkState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &SinkState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &SinkState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(SinkState_SkinSelection, "SinkState_SkinSelection")
