/*
 * Gives the skin-selection state operations that return at once, reading and changing no field,
 * and describes the class to the engine's reflection. Reflect pairs names with five fields and
 * seven methods, so both the data and the click handlers can be found by name.
 */
#include "game/Template/BathroomSinkState_SkinSelection.h"

void BathroomSinkState_SkinSelection::OnEnter() {}
void BathroomSinkState_SkinSelection::MustDeactivateLoadingPanel() {}
void BathroomSinkState_SkinSelection::OnExit() {}
void BathroomSinkState_SkinSelection::EnableSkinsPanel() {}
void BathroomSinkState_SkinSelection::OnClickNext() {}
// The parameter is unnamed because the body does not read it; every int, negative values included,
// has the same result.
void BathroomSinkState_SkinSelection::OnClickSkins(int) {}
void BathroomSinkState_SkinSelection::SetSkinOnPref(int) {}

void BathroomSinkState_SkinSelection::Reflect(engine::TypeInfo<BathroomSinkState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Field("skin1", &BathroomSinkState_SkinSelection::skin1);
    t.Field("skin2", &BathroomSinkState_SkinSelection::skin2);
    t.Field("DefaultSkin", &BathroomSinkState_SkinSelection::DefaultSkin);
    t.Field("skinsPanel", &BathroomSinkState_SkinSelection::skinsPanel);
    t.Field("NextButton", &BathroomSinkState_SkinSelection::NextButton);
    t.Method("OnEnter", &BathroomSinkState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &BathroomSinkState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &BathroomSinkState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &BathroomSinkState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &BathroomSinkState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &BathroomSinkState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &BathroomSinkState_SkinSelection::SetSkinOnPref);
}

// The quoted name is separate from the class identifier, so renaming one does not rename the
// other.
ENGINE_REGISTER_TYPE(BathroomSinkState_SkinSelection, "BathroomSinkState_SkinSelection")
