/*
 * Declares the stove controller, which groups a state list, the current position in it, and typed
 * references to eleven step components. The step references are separate from stateObjects, and no
 * declaration here links an entry of the list to a particular reference. Instance() reads a static
 * shared by all objects of the class.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include "game/Template/ILevelState.h"

class StoveState_BlowTheTrash;
class StoveState_CleanerBubble;
class StoveState_MetalScrub;
class StoveState_PluckTheStickyMat;
class StoveState_RemoveDirtyPot;
class StoveState_RemoveTheGrill;
class StoveState_RustRemover;
class StoveState_ScrapeTheAlgae;
class StoveState_SelectTheDish;
class StoveState_SkinSelection;
class StoveState_SpungeTheBubble;

// Stove level controller (kitchen template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Stove : public engine::Component {
public:
    // Holds game objects, not step components, so an element has a different type from
    // currentLevelState and cannot be assigned to it as it stands.
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    int currentStateIndex = 0;
    engine::Ref<engine::Component> currentLevelState;   // a step component implementing ILevelState
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<StoveState_RemoveDirtyPot> removeDirtyPotState;
    engine::Ref<StoveState_RemoveTheGrill> removeDirtyGrillState;
    engine::Ref<StoveState_BlowTheTrash> blowTrashState;
    engine::Ref<StoveState_PluckTheStickyMat> pluckState;
    // Has no State suffix, unlike the other step references in this class; the name registered in
    // Reflect is spelled the same way.
    engine::Ref<StoveState_ScrapeTheAlgae> scrapeTheAlgae;
    engine::Ref<StoveState_CleanerBubble> cleanerBubbleState;
    engine::Ref<StoveState_SpungeTheBubble> spungeBubbleState;
    engine::Ref<StoveState_RustRemover> rustRemoverState;
    engine::Ref<StoveState_MetalScrub> metalScrubState;
    engine::Ref<StoveState_SelectTheDish> dishSelectionState;
    engine::Ref<StoveState_SkinSelection> skinSelectionState;
    engine::Ref<engine::Animator> screenTransitionAnimator;
    engine::Ref<engine::GameObject> ProgressionBar;
    std::vector<std::string> eventStartNames;

    void MustDeactivateLoadingPanel();
    void PlayParticles();
    void ProceedToNextState();
    void LoadSelectionScene();
    void ActivateState(int index, bool isAllowToSendEvent = true);
    static engine::Ref<LevelController_Stove> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Stove>& t);

private:
    // Private, so code outside the class can read it through Instance() but cannot assign it.
    static inline engine::Ref<LevelController_Stove> instance_;
};
