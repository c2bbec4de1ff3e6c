/*
 * Describes the magnet-choice step for reflection, with its magnets, panel, next button and skins.
 * Every method body is empty, so entering the step, clicking a skin or moving on leaves the panels
 * and objects as they are.
 */
#include "game/Template/FridgeState_MagnetSelection.h"

void FridgeState_MagnetSelection::OnEnter() {}
void FridgeState_MagnetSelection::MustDeactivateLoadingPanel() {}
void FridgeState_MagnetSelection::EnableRespectivePaintedSkin() {}
void FridgeState_MagnetSelection::OnExit() {}
void FridgeState_MagnetSelection::EnableSkinsPanel() {}
void FridgeState_MagnetSelection::OnClickNext() {}
// The index is ignored and not checked against the size of skins, so a negative or too large value
// has no effect here.
void FridgeState_MagnetSelection::OnClickSkins(int) {}
// Stores nothing, so a skin chosen through this call cannot be read back later.
void FridgeState_MagnetSelection::SetSkinOnPref(int) {}

void FridgeState_MagnetSelection::Reflect(engine::TypeInfo<FridgeState_MagnetSelection>& t) {
    t.Base<engine::Component>();
    t.Field("magnets", &FridgeState_MagnetSelection::magnets);
    t.Field("magnetsPanel", &FridgeState_MagnetSelection::magnetsPanel);
    t.Field("NextButton", &FridgeState_MagnetSelection::NextButton);
    t.Field("skins", &FridgeState_MagnetSelection::skins);
    t.Method("OnEnter", &FridgeState_MagnetSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &FridgeState_MagnetSelection::MustDeactivateLoadingPanel);
    t.Method("EnableRespectivePaintedSkin", &FridgeState_MagnetSelection::EnableRespectivePaintedSkin);
    t.Method("OnExit", &FridgeState_MagnetSelection::OnExit);
    t.Method("EnableSkinsPanel", &FridgeState_MagnetSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &FridgeState_MagnetSelection::OnClickNext);
    // This entry and the next take an int, unlike the other methods named here, so a caller by
    // name must supply one.
    t.Method("OnClickSkins", &FridgeState_MagnetSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &FridgeState_MagnetSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(FridgeState_MagnetSelection, "FridgeState_MagnetSelection")
