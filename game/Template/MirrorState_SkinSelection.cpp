/*
 * Describes a mirror skin-selection state to the engine's type table while its behaviour stays
 * empty: entering, leaving and clicking run bodies with no statements. Reflect lists the scene
 * references and the operations by name, and the closing macro registers the type under its own
 * name. No operation changes a field, so they can be called in whatever order.
 */
#include "game/Template/MirrorState_SkinSelection.h"

void MirrorState_SkinSelection::OnEnter() {}
void MirrorState_SkinSelection::MustDeactivateLoadingPanel() {}
void MirrorState_SkinSelection::OnExit() {}
void MirrorState_SkinSelection::EnableSkinsPanel() {}
void MirrorState_SkinSelection::OnClickNext() {}
// The index arrives unnamed and is not stored, so OnClickSkins(0) and OnClickSkins(1) end the same
// way.
void MirrorState_SkinSelection::OnClickSkins(int) {}
void MirrorState_SkinSelection::SetSkinOnPref(int) {}

void MirrorState_SkinSelection::Reflect(engine::TypeInfo<MirrorState_SkinSelection>& t) {
    // Component is the one base named here; ILevelState, the class's other base, gets no entry.
    t.Base<engine::Component>();
    t.Field("skin1", &MirrorState_SkinSelection::skin1);
    t.Field("skin2", &MirrorState_SkinSelection::skin2);
    t.Field("DefaultSkin", &MirrorState_SkinSelection::DefaultSkin);
    t.Field("skinsPanel", &MirrorState_SkinSelection::skinsPanel);
    t.Field("NextButton", &MirrorState_SkinSelection::NextButton);
    t.Method("OnEnter", &MirrorState_SkinSelection::OnEnter);
    t.Method("MustDeactivateLoadingPanel", &MirrorState_SkinSelection::MustDeactivateLoadingPanel);
    t.Method("OnExit", &MirrorState_SkinSelection::OnExit);
    t.Method("EnableSkinsPanel", &MirrorState_SkinSelection::EnableSkinsPanel);
    t.Method("OnClickNext", &MirrorState_SkinSelection::OnClickNext);
    t.Method("OnClickSkins", &MirrorState_SkinSelection::OnClickSkins);
    t.Method("SetSkinOnPref", &MirrorState_SkinSelection::SetSkinOnPref);
}

ENGINE_REGISTER_TYPE(MirrorState_SkinSelection, "MirrorState_SkinSelection")
