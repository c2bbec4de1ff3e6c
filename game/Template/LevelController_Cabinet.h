/*
 * Declares a component for a cabinet scene that pairs a generic step list and index with one typed
 * ref for each kind of step, from opening the door to choosing a skin. Its operations advance or
 * select a step, and the reflection hook exposes the fields to the engine.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include "game/Template/ILevelState.h"

// Only names are introduced here, which keeps the step headers out of everything that includes
// this one.
class CabinetState_BasketTrash;
class CabinetState_CrockerySelection;
class CabinetState_OpenDoor;
class CabinetState_SkinSelection;
class CabinetState_VacuumCleaning;
class CabinetState_WebDusting;

// Cabinet level controller (kitchen template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Cabinet : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    int currentStateIndex = 0;
    // Holds a Component and not an ILevelState, so reaching the step interface from this ref takes
    // a cast that can fail.
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<CabinetState_OpenDoor> doorOpenState;
    engine::Ref<CabinetState_BasketTrash> basketTrashState;
    engine::Ref<CabinetState_WebDusting> webDustingState;
    engine::Ref<CabinetState_VacuumCleaning> vacuumCleaningState;
    engine::Ref<CabinetState_CrockerySelection> crockerySelectionState;
    engine::Ref<CabinetState_SkinSelection> skinsSelectionState;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    std::vector<std::string> eventStartNames;

    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ProceedToNextState();
    void LoadSelectionScene();
    // The default argument is applied at the call site, so changing it affects callers only once
    // they are recompiled.
    void ActivateState(int index, bool isAllowToSendEvent = true);
    static engine::Ref<LevelController_Cabinet> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Cabinet>& t);

private:
    static inline engine::Ref<LevelController_Cabinet> instance_;
};
