#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

class AlcoholCleaner;
class Aquarium_Bubble;
class Draggable;

// Stove step of the template kitchen (cleaner bubble): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_CleanerBubble : public engine::Component, public ILevelState {
public:
    engine::Ref<AlcoholCleaner> alcoholCleaner;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;
    std::vector<engine::Ref<Aquarium_Bubble>> allBubbles;
    engine::Ref<Draggable> cleanerBottle;
    float fillAmount = 0.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnAllSurfaceBubbled();
    void CheckIfSurfaceIsComplete();
    void Step_SpraySoap();
    void OnProgress_SpraySoap();

    static void Reflect(engine::TypeInfo<StoveState_CleanerBubble>& t);
};
