/*
 * Declares the fridge scene's component, combining a list of step objects and a current index with
 * typed refs to eight kinds of step. It also holds the transition animator, the progression bar
 * object and the event names that go with the sequence.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include "game/Template/ILevelState.h"

// Spelled FrideState_, unlike the classes after it. The declaration, the field type and the class
// definition must agree on this spelling, since a corrected name in one place would denote another
// type.
class FrideState_BugRemove;
class FridgeState_BubbleSpray;
class FridgeState_CleanSoap;
class FridgeState_DragAndPlace;
class FridgeState_RemoveTheGarbage;
class FridgeState_RemoveTheIce;
class FridgeState_RustRemove;
class FridgeState_WaterSpray;

// Fridge level controller (kitchen template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Fridge : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    // The index and currentLevelState are separate fields with nothing here tying them together,
    // so code that changes one must update the other.
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<FridgeState_WaterSpray> stateWaterSpray;
    engine::Ref<FridgeState_RustRemove> stateRemoveRust;
    engine::Ref<FridgeState_RemoveTheGarbage> stateTrashRemove;
    engine::Ref<FrideState_BugRemove> stateBugRemove;
    engine::Ref<FridgeState_RemoveTheIce> stateIceRemove;
    engine::Ref<FridgeState_BubbleSpray> bubbleSpray;
    engine::Ref<FridgeState_CleanSoap> removeSoap;
    engine::Ref<FridgeState_DragAndPlace> dragAndPlace;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    engine::Ref<engine::GameObject> ProgressionBar;
    std::vector<std::string> eventStartNames;

    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ProceedToNextState();
    void LoadSelectionScene();
    void ActivateState(int index, bool isAllowToSendEvent = true);
    static engine::Ref<LevelController_Fridge> Instance() { return instance_; }

    // With override, a change to the base signature becomes a compile error and can't silently
    // leave this method uncalled.
    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Fridge>& t);

private:
    static inline engine::Ref<LevelController_Fridge> instance_;
};
