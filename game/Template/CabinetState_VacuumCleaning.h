#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

class CabinetVacuum;
class PaintDrag;
class VacuumCleaningProgressBar;

// Cabinet step of the template kitchen (vacuum cleaning): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_VacuumCleaning : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> vacuumAnimator;
    engine::Ref<VacuumCleaningProgressBar> progressBar;
    bool isAlreadyTransitioning = false;
    engine::Ref<CabinetVacuum> vacuum;
    engine::Ref<PaintDrag> paintDrag;
    engine::Ref<engine::GameObject> scracthCardObj;
    engine::Ref<engine::GameObject> vacuumProgressBar;
    engine::Ref<engine::GameObject> cleanCabinet;
    engine::Ref<engine::GameObject> dirtyCabinet;

    void OnEnter() override;
    void EnableCleanCabinet();
    void OnExit() override;
    void AllCabinentVacummed();

    void Update() override;

    static void Reflect(engine::TypeInfo<CabinetState_VacuumCleaning>& t);
};
