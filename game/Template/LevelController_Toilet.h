/*
 * Declares the toilet controller, whose methods have the same names and signatures as the
 * shower-area controller's. The two are separate classes that meet only at engine::Component, so
 * code written for one does not accept the other. Its fields combine a state list and current
 * position with five typed step references, event names and progress objects.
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

class ProgressStateController;
class ToiletState_BleachFoam;
class ToiletState_Plunger;
class ToiletState_Scrub;
class ToiletState_SkinSelection;
class ToiletState_WaterSpray;

// Toilet level controller (bathroom template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Toilet : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    // The initializer gives each new object 0; a value loaded or assigned later is not checked
    // against the size of stateObjects.
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<ToiletState_Plunger> _plungerState;
    engine::Ref<ToiletState_BleachFoam> _bleachFoam;
    engine::Ref<ToiletState_Scrub> _scrubState;
    engine::Ref<ToiletState_WaterSpray> _waterSpray;
    engine::Ref<ToiletState_SkinSelection> _skinSelection;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    std::vector<std::string> eventStartNames;
    // A list of its own beside eventStartNames; the sink and stove controllers have start names
    // but no counterpart to this one.
    std::vector<std::string> eventEndNames;
    engine::Ref<engine::GameObject> progressionBar;
    engine::Ref<ProgressStateController> _progressionStateController;

    void EnableProgressionBarClosure();
    void SendLevelEndEvent();
    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ReloadCurrentState();
    void ReloadCurrentStateWithTransition();
    engine::Routine ReloadStateWithTransitionRoutine();
    int GetCurrentStateIndex();
    ILevelState* GetCurrentLevelState();
    void ProceedToNextState();
    void LoadSelectionScene();
    // The default is applied where the call is compiled, and a call through a member pointer does
    // not get it, so both arguments must then be given.
    void ActivateState(int index, bool isAllowToSendEvent = true);
    void StopSfxLoopingSound();
    static engine::Ref<LevelController_Toilet> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Toilet>& t);

private:
    static inline engine::Ref<LevelController_Toilet> instance_;
};
