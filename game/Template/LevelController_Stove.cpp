/*
 * Implements the stove controller with empty operations and a Reflect method that exposes its
 * layout to the engine. Reflect names the base first, then the 18 instance fields, then four
 * methods that take no arguments. The step component headers are included above it, so those types
 * are declared in full where the field pointers are used. The closing macro registers the class by
 * name.
 */
#include "game/Template/LevelController_Stove.h"

#include "game/Template/StoveState_BlowTheTrash.h"
#include "game/Template/StoveState_CleanerBubble.h"
#include "game/Template/StoveState_MetalScrub.h"
#include "game/Template/StoveState_PluckTheStickyMat.h"
#include "game/Template/StoveState_RemoveDirtyPot.h"
#include "game/Template/StoveState_RemoveTheGrill.h"
#include "game/Template/StoveState_RustRemover.h"
#include "game/Template/StoveState_ScrapeTheAlgae.h"
#include "game/Template/StoveState_SelectTheDish.h"
#include "game/Template/StoveState_SkinSelection.h"
#include "game/Template/StoveState_SpungeTheBubble.h"

void LevelController_Stove::MustDeactivateLoadingPanel() {}
void LevelController_Stove::PlayParticles() {}
void LevelController_Stove::ProceedToNextState() {}
void LevelController_Stove::LoadSelectionScene() {}
void LevelController_Stove::ActivateState(int, bool) {}
// An empty override replaces any inherited version when called through the base, because nothing
// here forwards to engine::Component.
void LevelController_Stove::Awake() {}
void LevelController_Stove::Start() {}

// A static member that fills in the TypeInfo passed by reference; it needs no controller object,
// since it handles member pointers and not values.
void LevelController_Stove::Reflect(engine::TypeInfo<LevelController_Stove>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_Stove::stateObjects);
    t.Field("currentStateIndex", &LevelController_Stove::currentStateIndex);
    t.Field("currentLevelState", &LevelController_Stove::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Stove::shiningParticleEffect);
    t.Field("removeDirtyPotState", &LevelController_Stove::removeDirtyPotState);
    // Here the registered name follows the field, not its type, which is
    // StoveState_RemoveTheGrill.
    t.Field("removeDirtyGrillState", &LevelController_Stove::removeDirtyGrillState);
    t.Field("blowTrashState", &LevelController_Stove::blowTrashState);
    t.Field("pluckState", &LevelController_Stove::pluckState);
    t.Field("scrapeTheAlgae", &LevelController_Stove::scrapeTheAlgae);
    t.Field("cleanerBubbleState", &LevelController_Stove::cleanerBubbleState);
    t.Field("spungeBubbleState", &LevelController_Stove::spungeBubbleState);
    t.Field("rustRemoverState", &LevelController_Stove::rustRemoverState);
    t.Field("metalScrubState", &LevelController_Stove::metalScrubState);
    t.Field("dishSelectionState", &LevelController_Stove::dishSelectionState);
    t.Field("skinSelectionState", &LevelController_Stove::skinSelectionState);
    t.Field("screenTransitionAnimator", &LevelController_Stove::screenTransitionAnimator);
    t.Field("ProgressionBar", &LevelController_Stove::ProgressionBar);
    t.Field("eventStartNames", &LevelController_Stove::eventStartNames);
    // ActivateState is not among the registered methods; it takes two parameters, while these four
    // take none.
    t.Method("MustDeactivateLoadingPanel", &LevelController_Stove::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Stove::PlayParticles);
    t.Method("ProceedToNextState", &LevelController_Stove::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Stove::LoadSelectionScene);
}

ENGINE_REGISTER_TYPE(LevelController_Stove, "LevelController_Stove")
