#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Shower area step of the template shower area (auto connect parts skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ShowerArea_AutoConnectPartsSkinSelection : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::GameObject> BG;

    void OnEnter() override;
    void OnExit() override;

    static void Reflect(engine::TypeInfo<ShowerArea_AutoConnectPartsSkinSelection>& t);
};
