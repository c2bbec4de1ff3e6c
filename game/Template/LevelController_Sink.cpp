/*
 * Defines the kitchen sink controller's methods and its reflection data. The seven operations have
 * empty bodies, so the class matters at run time through what Reflect lists: its component base,
 * its fields and four callable methods. The macro on the last line registers the class under its
 * own name.
 */
#include "game/Template/LevelController_Sink.h"

#include "game/Template/SinkState_AlgaeScrapper.h"
#include "game/Template/SinkState_BugSpray.h"
#include "game/Template/SinkState_DebrisCollect.h"
#include "game/Template/SinkState_Plunger.h"
#include "game/Template/SinkState_RemoveDishes.h"
#include "game/Template/SinkState_SandPaperClean.h"
#include "game/Template/SinkState_SkinSelection.h"
#include "game/Template/SinkState_TapFixed.h"
#include "game/Template/SinkState_TapeFix.h"

void LevelController_Sink::MustDeactivateLoadingPanel() {}
void LevelController_Sink::PlayParticles() {}
void LevelController_Sink::ProceedToNextState() {}
void LevelController_Sink::LoadSelectionScene() {}
// Both arguments are ignored, so neither currentStateIndex nor currentLevelState changes, whatever
// index is passed.
void LevelController_Sink::ActivateState(int, bool) {}
void LevelController_Sink::Awake() {}
void LevelController_Sink::Start() {}

// Each entry pairs a string with a member pointer. The compiler checks the pointer but not the
// string, so renaming a member leaves its registered name as it was until the string is edited
// too.
void LevelController_Sink::Reflect(engine::TypeInfo<LevelController_Sink>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_Sink::stateObjects);
    t.Field("currentStateIndex", &LevelController_Sink::currentStateIndex);
    t.Field("currentLevelState", &LevelController_Sink::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Sink::shiningParticleEffect);
    t.Field("bugSprayState", &LevelController_Sink::bugSprayState);
    t.Field("debriPickState", &LevelController_Sink::debriPickState);
    t.Field("plungerState", &LevelController_Sink::plungerState);
    t.Field("removeDishesState", &LevelController_Sink::removeDishesState);
    t.Field("algaeScrapperState", &LevelController_Sink::algaeScrapperState);
    t.Field("sandPaperState", &LevelController_Sink::sandPaperState);
    // Differs from the next entry by two letters, yet the two members hold different component
    // types, so keep each string with its own pointer.
    t.Field("tapFixState", &LevelController_Sink::tapFixState);
    t.Field("tapFixedState", &LevelController_Sink::tapFixedState);
    t.Field("skinSelectionState", &LevelController_Sink::skinSelectionState);
    t.Field("screenTransitionAnimator", &LevelController_Sink::screenTransitionAnimator);
    t.Field("ProgressionBar", &LevelController_Sink::ProgressionBar);
    t.Field("eventStartNames", &LevelController_Sink::eventStartNames);
    // Taking a method's address like this works while the name has one overload; adding a second
    // would make the expression ambiguous.
    t.Method("MustDeactivateLoadingPanel", &LevelController_Sink::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Sink::PlayParticles);
    t.Method("ProceedToNextState", &LevelController_Sink::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Sink::LoadSelectionScene);
}

ENGINE_REGISTER_TYPE(LevelController_Sink, "LevelController_Sink")
