/*
 * Registers the skin selection step, with its three skin fields, panel and button, while its
 * callbacks leave all of them alone.
 */
#include "game/Template/ToiletState_SkinSelection.h"

void ToiletState_SkinSelection::OnEnter() {}
// Calling this has no effect on any panel; it takes no part in OnEnter either.
void ToiletState_SkinSelection::MustDeactivateLoadingPanel() {}
void ToiletState_SkinSelection::OnExit() {}
void ToiletState_SkinSelection::EnableSkinsPanel() {}
void ToiletState_SkinSelection::OnClickNext() {}
// The chosen index is unnamed and dropped, so 0, 2 or a negative value all behave alike. The index
// isn't passed on to SetSkinOnPref.
void ToiletState_SkinSelection::OnClickSkins(int) {}
// Nothing is stored, so a choice made here can't be read back later.
void ToiletState_SkinSelection::SetSkinOnPref(int) {}

void ToiletState_SkinSelection::Reflect(engine::TypeInfo<ToiletState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Field("originalSkin", &ToiletState_SkinSelection::originalSkin);
    t.Field("skin1", &ToiletState_SkinSelection::skin1);
    t.Field("skin2", &ToiletState_SkinSelection::skin2);
    t.Field("skinsPanel", &ToiletState_SkinSelection::skinsPanel);
    t.Field("NextButton", &ToiletState_SkinSelection::NextButton);
    t.Method("OnEnter", &ToiletState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &ToiletState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &ToiletState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &ToiletState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &ToiletState_SkinSelection::OnClickNext);
    // This entry and the next take an int, unlike the methods above, so a caller by name has to
    // supply one argument.
    t.Method("OnClickSkins", &ToiletState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &ToiletState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(ToiletState_SkinSelection, "ToiletState_SkinSelection")
