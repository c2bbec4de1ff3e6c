/*
 * Declares the kitchen sink controller: a state list with its index and current state, typed
 * references to nine step components, and shared screen objects. Its method set matches the stove
 * controller's, but the two have no common base beyond engine::Component, so a change to a shared
 * signature has to be made in both.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include "game/Template/ILevelState.h"

class SinkState_AlgaeScrapper;
class SinkState_BugSpray;
class SinkState_DebrisCollect;
class SinkState_Plunger;
class SinkState_RemoveDishes;
class SinkState_SandPaperClean;
class SinkState_SkinSelection;
class SinkState_TapFixed;
class SinkState_TapeFix;

// Kitchen sink level controller (kitchen template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Sink : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<SinkState_BugSpray> bugSprayState;
    engine::Ref<SinkState_DebrisCollect> debriPickState;
    engine::Ref<SinkState_Plunger> plungerState;
    engine::Ref<SinkState_RemoveDishes> removeDishesState;
    engine::Ref<SinkState_AlgaeScrapper> algaeScrapperState;
    engine::Ref<SinkState_SandPaperClean> sandPaperState;
    // Refers to SinkState_TapeFix, whereas tapFixedState on the next line refers to
    // SinkState_TapFixed; the type names tell them apart better than the field names.
    engine::Ref<SinkState_TapeFix> tapFixState;
    engine::Ref<SinkState_TapFixed> tapFixedState;
    engine::Ref<SinkState_SkinSelection> skinSelectionState;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    engine::Ref<engine::GameObject> ProgressionBar;
    std::vector<std::string> eventStartNames;

    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ProceedToNextState();
    void LoadSelectionScene();
    void ActivateState(int index, bool isAllowToSendEvent = true);
    // Returns the reference by value, so assigning to the result does not change instance_.
    static engine::Ref<LevelController_Sink> Instance() { return instance_; }

    // The override keyword makes the build fail if the base signature changes, instead of quietly
    // declaring a new method.
    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Sink>& t);

private:
    static inline engine::Ref<LevelController_Sink> instance_;
};
