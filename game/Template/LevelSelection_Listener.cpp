/*
 * Supplies empty bodies for the level selection panel's operations and describes the panel to the
 * engine's reflection system. Its object references and public click operations become reachable
 * by text name, while OnEnable is left to the virtual call through Component.
 */
#include "game/Template/LevelSelection_Listener.h"

void LevelSelection_Listener::SetCardSelectedState() {}
void LevelSelection_Listener::OnClickBack() {}
void LevelSelection_Listener::OnClickLivingRoom() {}
void LevelSelection_Listener::OnClickKitchen() {}
void LevelSelection_Listener::OnClickBathRoom() {}
void LevelSelection_Listener::OnClickOutDoorLevel() {}
void LevelSelection_Listener::PlayButtonClick() {}
void LevelSelection_Listener::OnEnable() {}

// All ten references declared in the class are listed, so none of its data is hidden from
// reflection. Order is free, as each entry stands on its own key.
void LevelSelection_Listener::Reflect(engine::TypeInfo<LevelSelection_Listener>& t) {
    t.Base<engine::Component>();
    t.Field("SelectedStateLevel1", &LevelSelection_Listener::SelectedStateLevel1);
    t.Field("SelectedStateLevel2", &LevelSelection_Listener::SelectedStateLevel2);
    t.Field("SelectedStateLevel3", &LevelSelection_Listener::SelectedStateLevel3);
    t.Field("SelectedStateLevel4", &LevelSelection_Listener::SelectedStateLevel4);
    // Locked states and click areas are listed for levels 2 to 4 only. Code that builds a key from
    // a level number must skip level 1, because "Level1LockedState" has no entry.
    t.Field("Level2LockedState", &LevelSelection_Listener::Level2LockedState);
    t.Field("ButtonClickAreaLevel2", &LevelSelection_Listener::ButtonClickAreaLevel2);
    t.Field("Level3LockedState", &LevelSelection_Listener::Level3LockedState);
    t.Field("ButtonClickAreaLevel3", &LevelSelection_Listener::ButtonClickAreaLevel3);
    t.Field("Level4LockedState", &LevelSelection_Listener::Level4LockedState);
    t.Field("ButtonClickAreaLevel4", &LevelSelection_Listener::ButtonClickAreaLevel4);
    // These methods take no arguments and return nothing, so a call by name needs only the
    // component instance.
    t.Method("SetCardSelectedState", &LevelSelection_Listener::SetCardSelectedState);
    t.Method("OnClickBack", &LevelSelection_Listener::OnClickBack);
    t.Method("OnClickLivingRoom", &LevelSelection_Listener::OnClickLivingRoom);
    t.Method("OnClickKitchen", &LevelSelection_Listener::OnClickKitchen);
    t.Method("OnClickBathRoom", &LevelSelection_Listener::OnClickBathRoom);
    t.Method("OnClickOutDoorLevel", &LevelSelection_Listener::OnClickOutDoorLevel);
    t.Method("PlayButtonClick", &LevelSelection_Listener::PlayButtonClick);
}

ENGINE_REGISTER_TYPE(LevelSelection_Listener, "LevelSelection_Listener")
