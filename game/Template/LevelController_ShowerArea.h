/*
 * Declares the shower-area controller, a component that pairs a list of state objects with a
 * current index and a current state reference. Separate typed references point at the individual
 * step components, and two string lists carry event names. It derives from engine::Component
 * directly, so it cannot be passed where a Level is expected.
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
class ShowerAreaTapOnHole;
class ShowerArea_AutoConnectPartsSkinSelection;
class ShowerArea_CleanDirt;
class ShowerArea_ScrubGroutArea;
class ShowerArea_UnScrewHoleArea;
class ShowerState_BleachFoam;
class ShowerState_ClearTrash;
class ShowerState_GroutAreaClean;
class ShowerState_ScrubState;
class ShowerState_WashBath;
class ShowerState_WaterLayer;

// Shower-area level controller (shower-area template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_ShowerArea : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    // Starts at 0 while stateObjects starts empty, so index 0 is not a valid element until the
    // list has been filled.
    int currentStateIndex = 0;
    // Typed as a plain component, so reaching the ILevelState interface takes a conversion;
    // GetCurrentLevelState exposes that interface type instead.
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<ShowerState_ClearTrash> _clearTrashState;
    engine::Ref<ShowerState_WaterLayer> _waterLayer;
    engine::Ref<ShowerState_BleachFoam> _bleachFoam;
    engine::Ref<ShowerState_ScrubState> _scrubState;
    engine::Ref<ShowerState_WashBath> _washBath;
    engine::Ref<ShowerState_GroutAreaClean> _groutAreaClean;
    engine::Ref<ShowerAreaTapOnHole> _tapOnHole;
    engine::Ref<ShowerArea_UnScrewHoleArea> _UnScrewHoleArea;
    engine::Ref<ShowerArea_ScrubGroutArea> _scrubGroutArea;
    engine::Ref<ShowerArea_CleanDirt> _cleanDirt;
    engine::Ref<ShowerArea_AutoConnectPartsSkinSelection> _skinSelection;
    engine::Ref<engine::GameObject> ProgressionBar;
    engine::Ref<ProgressStateController> _progressionStateController;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    // Sized independently of stateObjects and eventEndNames. With 10 objects and 8 start names,
    // index 9 is valid for the first list but out of range here.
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
    // Leaving out the second argument passes true, so ActivateState(2) equals ActivateState(2,
    // true).
    void ActivateState(int index, bool isAllowToSendEvent = true);
    void StopSfxLoopingSound();
    static engine::Ref<LevelController_ShowerArea> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_ShowerArea>& t);

private:
    static inline engine::Ref<LevelController_ShowerArea> instance_;
};
