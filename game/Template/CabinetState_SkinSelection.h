#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Cabinet step of the template kitchen (skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_SkinSelection : public engine::Component, public ILevelState {
public:
    std::vector<engine::Ref<engine::GameObject>> skins;
    std::vector<engine::Ref<engine::GameObject>> crokeries;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> cleanDefaultCabinet;
    std::vector<engine::Ref<engine::Animator>> animators;

    void OnEnter() override;
    void MustDeactivateLoadingPanel();
    void OnExit() override;
    void EnableSkinsPanel();
    void SetCrokeriesFromPref();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<CabinetState_SkinSelection>& t);
};
