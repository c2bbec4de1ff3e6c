/*
 * Implements the bubble-sponging stove step with empty operations and a long reflection table. The
 * table mixes the bubble and spray members also found in the cleaner-bubble step with the tool,
 * paint and progress members also found in the scrubbing steps. The bodies change none of them, so
 * each member keeps the value it was given elsewhere.
 */
#include "game/Template/StoveState_SpungeTheBubble.h"

#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/Spunge.h"

void StoveState_SpungeTheBubble::OnEnter() {}
void StoveState_SpungeTheBubble::EnableCleanCabinet() {}
void StoveState_SpungeTheBubble::OnExit() {}
void StoveState_SpungeTheBubble::OnAllSurfaceBubbled() {}
void StoveState_SpungeTheBubble::CheckIfSurfaceIsComplete() {}
void StoveState_SpungeTheBubble::Step_SpraySoap() {}
void StoveState_SpungeTheBubble::OnProgress_SpraySoap() {}
// Being empty, this does not poll the bubbles or the progress bar.
void StoveState_SpungeTheBubble::Update() {}

void StoveState_SpungeTheBubble::Reflect(engine::TypeInfo<StoveState_SpungeTheBubble>& t) {
    t.Base<engine::Component>();
    // The cleaner-bubble step has the same key for an AlcoholCleaner, whereas here the member
    // refers to a Spunge. Code that handles both steps by key cannot assume one type.
    t.Field("alcoholCleaner", &StoveState_SpungeTheBubble::alcoholCleaner);
    t.Field("stateTransitionDelay", &StoveState_SpungeTheBubble::stateTransitionDelay);
    t.Field("sprayAnimator", &StoveState_SpungeTheBubble::sprayAnimator);
    t.Field("allBubbles", &StoveState_SpungeTheBubble::allBubbles);
    t.Field("BG2", &StoveState_SpungeTheBubble::BG2);
    t.Field("BG3", &StoveState_SpungeTheBubble::BG3);
    t.Field("dirtyGrill", &StoveState_SpungeTheBubble::dirtyGrill);
    t.Field("isAlreadyTransitioning", &StoveState_SpungeTheBubble::isAlreadyTransitioning);
    t.Field("tool", &StoveState_SpungeTheBubble::tool);
    t.Field("paintDrag", &StoveState_SpungeTheBubble::paintDrag);
    t.Field("scracthCardObj", &StoveState_SpungeTheBubble::scracthCardObj);
    // A GameObject reference; progressBar, two entries below, is the CleaningProgressBar. Changing
    // the case of the first letter selects the other member.
    t.Field("ProgressBar", &StoveState_SpungeTheBubble::ProgressBar);
    t.Field("cleanStove", &StoveState_SpungeTheBubble::cleanStove);
    t.Field("progressBar", &StoveState_SpungeTheBubble::progressBar);
    t.Field("bubbleParent", &StoveState_SpungeTheBubble::bubbleParent);
    t.Field("dirtyDummyState", &StoveState_SpungeTheBubble::dirtyDummyState);
    t.Field("stillDisable", &StoveState_SpungeTheBubble::stillDisable);
    // Published as a plain int with no link to allBubbles, so nothing here keeps it within the
    // size of that list.
    t.Field("requireBubbleToClear", &StoveState_SpungeTheBubble::requireBubbleToClear);
    // Seven methods are listed; Update, the remaining operation, is not.
    t.Method("OnEnter", &StoveState_SpungeTheBubble::OnEnter);
    t.Method("EnableCleanCabinet", &StoveState_SpungeTheBubble::EnableCleanCabinet);
    t.Method("OnExit", &StoveState_SpungeTheBubble::OnExit);
    t.Method("OnAllSurfaceBubbled", &StoveState_SpungeTheBubble::OnAllSurfaceBubbled);
    t.Method("CheckIfSurfaceIsComplete", &StoveState_SpungeTheBubble::CheckIfSurfaceIsComplete);
    t.Method("Step_SpraySoap", &StoveState_SpungeTheBubble::Step_SpraySoap);
    t.Method("OnProgress_SpraySoap", &StoveState_SpungeTheBubble::OnProgress_SpraySoap);
}

ENGINE_REGISTER_TYPE(StoveState_SpungeTheBubble, "StoveState_SpungeTheBubble")
