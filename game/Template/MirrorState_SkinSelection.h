#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Mirror step of the template bathroom (skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class MirrorState_SkinSelection : public engine::Component, public ILevelState {
public:
    engine::Ref<engine::GameObject> skin1;
    engine::Ref<engine::GameObject> skin2;
    engine::Ref<engine::GameObject> DefaultSkin;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> NextButton;

    void OnEnter() override;
    void MustDeactivateLoadingPanel();
    void OnExit() override;
    void EnableSkinsPanel();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<MirrorState_SkinSelection>& t);
};
