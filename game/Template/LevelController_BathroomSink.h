/*
 * Declares a component that keeps the sink scene's step objects, current step, effects and event
 * names together with the operations for moving between steps. The steps are held twice over, as a
 * plain list of game objects and as individually typed refs. Reflect makes the data and part of
 * the interface known to the engine.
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

// Declarations suffice for the typed refs below; dereferencing one requires the step's own header.
class BathroomSinkState_BleachFoam;
class BathroomSinkState_RemoveBottles;
class BathroomSinkState_ScrubState;
class BathroomSinkState_SkinSelection;
class BathroomSinkState_WaterState;
class ProgressStateController;

// Bathroom sink level controller (bathroom template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_BathroomSink : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    // Counts from zero by default. As a signed int it can hold a negative value, so range-check it
    // against stateObjects before indexing.
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<BathroomSinkState_RemoveBottles> _removeBottlesState;
    engine::Ref<BathroomSinkState_BleachFoam> _removeBleachFoamState;
    engine::Ref<BathroomSinkState_ScrubState> _removeScrubState;
    engine::Ref<BathroomSinkState_WaterState> _removeWaterState;
    engine::Ref<BathroomSinkState_SkinSelection> _removeSkinSelection;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    engine::Ref<engine::GameObject> _progressionBar;
    engine::Ref<ProgressStateController> _progressionStateController;
    std::vector<std::string> eventStartNames;
    std::vector<std::string> eventEndNames;

    void EnableProgressionBarClosure();
    void SendLevelEndEvent();
    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ReloadCurrentState();
    void ReloadCurrentStateWithTransition();
    engine::Routine ReloadStateWithTransitionRoutine();
    int GetCurrentStateIndex();
    // Hands out a raw pointer, which carries no ownership: the caller must not delete it.
    ILevelState* GetCurrentLevelState();
    void ProceedToNextState();
    void LoadSelectionScene();
    // Leaving out the flag sends true, so ActivateState(2) is the same call as ActivateState(2,
    // true).
    void ActivateState(int index, bool isAllowToSendEvent = true);
    void StopSfxLoopingSound();
    static engine::Ref<LevelController_BathroomSink> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_BathroomSink>& t);

private:
    static inline engine::Ref<LevelController_BathroomSink> instance_;
};
