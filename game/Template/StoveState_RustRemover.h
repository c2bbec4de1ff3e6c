#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

class CleaningProgressBar;
class PaintDrag;

// Stove step of the template kitchen (rust remover): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_RustRemover : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> ToolAnimator;
    engine::Ref<CleaningProgressBar> progressBar;
    bool isAlreadyTransitioning = false;
    engine::Ref<engine::GameObject> tool;
    engine::Ref<PaintDrag> paintDrag;
    engine::Ref<engine::GameObject> scracthCardObj;
    engine::Ref<engine::GameObject> ProgressBar;
    engine::Ref<engine::GameObject> cleanGrill;
    engine::Ref<engine::GameObject> dirtyDummyState;

    void OnEnter() override;
    void EnableCleanCabinet();
    void OnExit() override;
    void AllGrillCleaned();

    void Update() override;

    static void Reflect(engine::TypeInfo<StoveState_RustRemover>& t);
};
