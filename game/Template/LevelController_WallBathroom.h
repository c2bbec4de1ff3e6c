/*
 * Declares the component that holds the step objects, effects and event names of the bathroom wall
 * level. It derives straight from engine::Component, and the current step is stored as a component
 * reference beside a separate integer index. The two are independent fields, and nothing in the
 * class ties one to the other.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include "game/Template/ILevelState.h"

class WallState_BleachFoam;
class WallState_DirtRemove;
class WallState_RemoveClothes;
class WallState_Scrub;
class WallState_SkinSelection;
class WallState_WaterSpray;

// Bathroom wall level controller (bathroom template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_WallBathroom : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    // Starts at 0, which is also the first position in a vector such as stateObjects; an empty
    // vector has no element there, so check the size before indexing.
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<WallState_RemoveClothes> _removeClothesState;
    engine::Ref<WallState_DirtRemove> _dirtRemoveState;
    engine::Ref<WallState_BleachFoam> _bleachFoamState;
    engine::Ref<WallState_Scrub> _scrubState;
    engine::Ref<WallState_WaterSpray> _waterSpray;
    engine::Ref<WallState_SkinSelection> _wallState_SkinSelection;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    engine::Ref<engine::GameObject> _progressionBar;
    std::vector<std::string> eventStartNames;
    std::vector<std::string> eventEndNames;

    void EnableProgressionBarClosure();
    void MustDeactivateLoadingPanel();
    void SendLevelEndEvent();
    void PlayParticles();
    void ReloadCurrentState();
    void ReloadCurrentStateWithTransition();
    engine::Routine ReloadStateWithTransitionRoutine();
    int GetCurrentStateIndex();
    // Gives a raw interface pointer, unlike the field, which is a Ref to a component; the caller
    // does not own it.
    ILevelState* GetCurrentLevelState();
    void ProceedToNextState();
    void LoadSelectionScene();
    // Calling ActivateState(2) is the same as ActivateState(2, true); the default is filled in at
    // the call site, so changing it means rebuilding the callers.
    void ActivateState(int index, bool isAllowToSendEvent = true);
    void StopSfxLoopingSounds();
    static engine::Ref<LevelController_WallBathroom> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_WallBathroom>& t);

private:
    // Private, so code outside the class can read it through Instance() but cannot assign it.
    static inline engine::Ref<LevelController_WallBathroom> instance_;
};
