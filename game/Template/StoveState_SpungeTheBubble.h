/*
 * Declares the bubble-sponging stove step: public state, empty-bodied operations and a static
 * function that publishes both by name.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// These four types appear below only as arguments of Ref, so their headers can stay in the .cpp.
class Aquarium_Bubble;
class CleaningProgressBar;
class PaintDrag;
class Spunge;

// Stove step of the template kitchen (spunge the bubble): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class StoveState_SpungeTheBubble : public engine::Component, public ILevelState {
public:
    // Despite its name this refers to a Spunge, not to the AlcoholCleaner that the cleaner-bubble
    // step holds under the same name.
    engine::Ref<Spunge> alcoholCleaner;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;
    std::vector<engine::Ref<Aquarium_Bubble>> allBubbles;
    engine::Ref<engine::GameObject> BG2;
    engine::Ref<engine::GameObject> BG3;
    engine::Ref<engine::GameObject> dirtyGrill;
    bool isAlreadyTransitioning = false;
    engine::Ref<engine::GameObject> tool;
    engine::Ref<PaintDrag> paintDrag;
    engine::Ref<engine::GameObject> scracthCardObj;
    // Not the same member as progressBar below: C++ names are case-sensitive, and the types differ
    // too.
    engine::Ref<engine::GameObject> ProgressBar;
    engine::Ref<engine::GameObject> cleanStove;
    engine::Ref<CleaningProgressBar> progressBar;
    engine::Ref<engine::GameObject> bubbleParent;
    engine::Ref<engine::GameObject> dirtyDummyState;
    // An int, not a bool, starting at zero like requireBubbleToClear.
    int stillDisable = 0;
    int requireBubbleToClear = 0;

    void OnEnter() override;
    void EnableCleanCabinet();
    void OnExit() override;
    void OnAllSurfaceBubbled();
    void CheckIfSurfaceIsComplete();
    void Step_SpraySoap();
    void OnProgress_SpraySoap();

    void Update() override;

    // Any field added above also needs an entry in this function's body to be published.
    static void Reflect(engine::TypeInfo<StoveState_SpungeTheBubble>& t);
};
