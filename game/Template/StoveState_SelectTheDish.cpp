/*
 * Implements the dish-selection stove step with empty operations and publishes its skin list,
 * panel objects and methods by name.
 */
#include "game/Template/StoveState_SelectTheDish.h"

void StoveState_SelectTheDish::OnEnter() {}
void StoveState_SelectTheDish::OnExit() {}
void StoveState_SelectTheDish::EnableSkinsPanel() {}
void StoveState_SelectTheDish::OnClickNext() {}
// The index is left unnamed because the body ignores it, so a negative or too large value has no
// effect and skins is not accessed.
void StoveState_SelectTheDish::OnClickSkins(int) {}
void StoveState_SelectTheDish::SetSkinOnPref(int) {}

void StoveState_SelectTheDish::Reflect(engine::TypeInfo<StoveState_SelectTheDish>& t) {
    t.Base<engine::Component>();
    t.Field("skins", &StoveState_SelectTheDish::skins);
    t.Field("skinsPanel", &StoveState_SelectTheDish::skinsPanel);
    t.Field("NextButton", &StoveState_SelectTheDish::NextButton);
    t.Field("BG3", &StoveState_SelectTheDish::BG3);
    t.Field("BG", &StoveState_SelectTheDish::BG);
    t.Method("OnEnter", &StoveState_SelectTheDish::OnEnter);
    t.Method("OnExit", &StoveState_SelectTheDish::OnExit);
    t.Method("EnableSkinsPanel", &StoveState_SelectTheDish::EnableSkinsPanel);
    t.Method("OnClickNext", &StoveState_SelectTheDish::OnClickNext);
    // Unlike the four methods above, this one and SetSkinOnPref take an int, so a call by name has
    // to supply an index.
    t.Method("OnClickSkins", &StoveState_SelectTheDish::OnClickSkins);
    t.Method("SetSkinOnPref", &StoveState_SelectTheDish::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(StoveState_SelectTheDish, "StoveState_SelectTheDish")
