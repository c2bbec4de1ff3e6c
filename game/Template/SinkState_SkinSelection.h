#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_SkinSelection : public engine::Component, public ILevelState {
public:
    std::vector<engine::Ref<engine::GameObject>> skins;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> cleanDefaultSink;

    void OnEnter() override;
    void MustDeactivateLoadingPanel();
    void OnExit() override;
    void EnableSkinsPanel();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<SinkState_SkinSelection>& t);
};
