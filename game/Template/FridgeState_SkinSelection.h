#pragma once
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Fridge step of the template kitchen (skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_SkinSelection : public engine::Component, public ILevelState {
public:
    void OnEnter() override;
    void OnExit() override;

    static void Reflect(engine::TypeInfo<FridgeState_SkinSelection>& t);
};
