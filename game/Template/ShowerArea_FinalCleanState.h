#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Shower area step of the template shower area (final clean state): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ShowerArea_FinalCleanState : public engine::Component, public ILevelState {
public:
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> Cam1;
    engine::Ref<engine::GameObject> Cam2;

    void OnEnter() override;
    void EnableNextButton();
    void OnExit() override;
    void OnClickNext();

    static void Reflect(engine::TypeInfo<ShowerArea_FinalCleanState>& t);
};
