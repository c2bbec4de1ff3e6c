#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Cabinet step of the template kitchen (open door): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_OpenDoor : public engine::Component, public ILevelState {
public:
    int doorOpenCount = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::GameObject> ProgressionBar;

    void OnEnter() override;
    void OnExit() override;
    void OnOpenComplete();
    void IncrementDoorOpenCount();

    static void Reflect(engine::TypeInfo<CabinetState_OpenDoor>& t);
};
