#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Stove step of the template kitchen (select the dish): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_SelectTheDish : public engine::Component, public ILevelState {
public:
    std::vector<engine::Ref<engine::GameObject>> skins;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> BG3;
    engine::Ref<engine::GameObject> BG;

    void OnEnter() override;
    void OnExit() override;
    void EnableSkinsPanel();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<StoveState_SelectTheDish>& t);
};
