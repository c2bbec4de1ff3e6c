/*
 * Declares a panel component that refers to the selected, locked and clickable objects of four
 * level cards. Level 1 has a selected state only, while levels 2 to 4 also have a locked state and
 * a click area.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Level selection listener (panel listeners template): holds its scene data; every operation does nothing.
class LevelSelection_Listener : public engine::Component {
public:
    // Separate members rather than an array, so moving from a level number to its object takes a
    // branch, and a fifth level needs new members.
    engine::Ref<engine::GameObject> SelectedStateLevel1;
    engine::Ref<engine::GameObject> SelectedStateLevel2;
    engine::Ref<engine::GameObject> SelectedStateLevel3;
    engine::Ref<engine::GameObject> SelectedStateLevel4;
    engine::Ref<engine::GameObject> Level2LockedState;
    engine::Ref<engine::GameObject> ButtonClickAreaLevel2;
    engine::Ref<engine::GameObject> Level3LockedState;
    engine::Ref<engine::GameObject> ButtonClickAreaLevel3;
    engine::Ref<engine::GameObject> Level4LockedState;
    engine::Ref<engine::GameObject> ButtonClickAreaLevel4;

    void SetCardSelectedState();
    void OnClickBack();
    void OnClickLivingRoom();
    void OnClickKitchen();
    void OnClickBathRoom();
    void OnClickOutDoorLevel();
    void PlayButtonClick();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<LevelSelection_Listener>& t);
};
