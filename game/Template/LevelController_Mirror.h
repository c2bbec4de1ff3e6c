/*
 * Declares a component that holds the mirror scene's steps, both as a list of objects and as typed
 * refs, along with the progression objects, the transition animator and the start and end event
 * names. Its interface covers activating, reloading and advancing steps, plus queries for the
 * current one.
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

// The incomplete types are enough for declaring the refs; including the step headers is left to
// code that uses their members.
class MirrorState_DirtyLayerRemove;
class MirrorState_DropletState;
class MirrorState_SkinSelection;
class MirrorState_SoapyState;
class MirrorState_VipeMirror;
class ProgressStateController;

// Mirror level controller (bathroom template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Mirror : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<MirrorState_DirtyLayerRemove> _removeDirtyLayerState;
    engine::Ref<MirrorState_SoapyState> _soapyState;
    engine::Ref<MirrorState_DropletState> _dropletState;
    engine::Ref<MirrorState_VipeMirror> _viperState;
    engine::Ref<MirrorState_SkinSelection> _skinSelection;
    engine::Ref<engine::GameObject> progressionBarController;
    engine::Ref<ProgressStateController> _progressionStateController;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    // Two separate lists with no length check between them, so an index valid for the start names
    // may be out of range for the end names.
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
    ILevelState* GetCurrentLevelState();
    void ProceedToNextState();
    void LoadSelectionScene();
    void ActivateState(int index, bool isAllowToSendEvent = true);
    void StopSfxLoopingSound();
    // Static, so it can be called with no controller at hand; test the returned ref before going
    // through it.
    static engine::Ref<LevelController_Mirror> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Mirror>& t);

private:
    static inline engine::Ref<LevelController_Mirror> instance_;
};
