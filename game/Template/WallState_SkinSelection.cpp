/*
 * Implements a wall step that holds two skin sprites, the background renderers and panel
 * references, while its handlers have empty bodies. Choosing a skin, moving on and leaving the
 * step are independent calls that pass nothing to each other.
 */
#include "game/Template/WallState_SkinSelection.h"

void WallState_SkinSelection::OnEnter() {}
void WallState_SkinSelection::MustDeactivateLoadingPanel() {}
void WallState_SkinSelection::OnExit() {}
void WallState_SkinSelection::EnableSkinsPanel() {}
void WallState_SkinSelection::OnClickNext() {}
// The index is unnamed because the body doesn't use it, so a negative or too large value has no
// effect either.
void WallState_SkinSelection::OnClickSkins(int) {}
// Writes no preference: after a call with 2, nothing has been stored here.
void WallState_SkinSelection::SetSkinOnPref(int) {}

void WallState_SkinSelection::Reflect(engine::TypeInfo<WallState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Field("skin1", &WallState_SkinSelection::skin1);
    t.Field("skin2", &WallState_SkinSelection::skin2);
    t.Field("allBgRenderer", &WallState_SkinSelection::allBgRenderer);
    t.Field("skinsPanel", &WallState_SkinSelection::skinsPanel);
    t.Field("NextButton", &WallState_SkinSelection::NextButton);
    // The key matches the member letter for letter, so a change of spelling must cover both and
    // whatever looks the name up.
    t.Field("DefualtSkin", &WallState_SkinSelection::DefualtSkin);
    t.Field("cleanSprite", &WallState_SkinSelection::cleanSprite);
    t.Method("OnEnter", &WallState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &WallState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &WallState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &WallState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &WallState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &WallState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &WallState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(WallState_SkinSelection, "WallState_SkinSelection")
