#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fridge step of the template kitchen (magnet selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_MagnetSelection : public engine::Component, public ILevelState {
public:
    std::vector<engine::Ref<engine::GameObject>> magnets;
    engine::Ref<engine::GameObject> magnetsPanel;
    engine::Ref<engine::GameObject> NextButton;
    std::vector<engine::Ref<engine::GameObject>> skins;

    void OnEnter() override;
    void MustDeactivateLoadingPanel();
    void EnableRespectivePaintedSkin();
    void OnExit() override;
    void EnableSkinsPanel();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<FridgeState_MagnetSelection>& t);
};
