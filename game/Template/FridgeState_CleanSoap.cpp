/*
 * Describes the soap-cleaning step for reflection, joining its tools, bubbles, progress displays
 * and transition settings under string names. The lifecycle callbacks and step methods are empty,
 * so isAlreadyTransitioning and the bubble requirement keep the values assigned from outside. No
 * method here starts another, which means no order of calls is enforced.
 */
#include "game/Template/FridgeState_CleanSoap.h"

#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/Spunge.h"

void FridgeState_CleanSoap::OnEnter() {}
void FridgeState_CleanSoap::EnableCleanCabinet() {}
void FridgeState_CleanSoap::OnExit() {}
void FridgeState_CleanSoap::OnAllSurfaceBubbled() {}
// Compares nothing with requiredBubblesToClear, so calling it repeatedly has the same effect as
// calling it once.
void FridgeState_CleanSoap::CheckIfSurfaceIsComplete() {}
void FridgeState_CleanSoap::Step_SpraySoap() {}
void FridgeState_CleanSoap::OnProgress_SpraySoap() {}
void FridgeState_CleanSoap::Update() {}

void FridgeState_CleanSoap::Reflect(engine::TypeInfo<FridgeState_CleanSoap>& t) {
    t.Base<engine::Component>();
    t.Field("alcoholCleaner", &FridgeState_CleanSoap::alcoholCleaner);
    t.Field("stateTransitionDelay", &FridgeState_CleanSoap::stateTransitionDelay);
    t.Field("sprayAnimator", &FridgeState_CleanSoap::sprayAnimator);
    t.Field("allBubbles", &FridgeState_CleanSoap::allBubbles);
    t.Field("tool", &FridgeState_CleanSoap::tool);
    t.Field("cleanerSpunge", &FridgeState_CleanSoap::cleanerSpunge);
    t.Field("scracthCardObj", &FridgeState_CleanSoap::scracthCardObj);
    // ProgressBar and progressBar, two lines below, are separate members whose names differ only
    // in the first letter's case. A lookup that ignored case could not tell them apart.
    t.Field("ProgressBar", &FridgeState_CleanSoap::ProgressBar);
    t.Field("cleanFridge", &FridgeState_CleanSoap::cleanFridge);
    t.Field("progressBar", &FridgeState_CleanSoap::progressBar);
    t.Field("isAlreadyTransitioning", &FridgeState_CleanSoap::isAlreadyTransitioning);
    t.Field("bubblesParent", &FridgeState_CleanSoap::bubblesParent);
    t.Field("dirtyStateDummy", &FridgeState_CleanSoap::dirtyStateDummy);
    t.Field("stillDisable", &FridgeState_CleanSoap::stillDisable);
    t.Field("requiredBubblesToClear", &FridgeState_CleanSoap::requiredBubblesToClear);
    t.Method("OnEnter", &FridgeState_CleanSoap::OnEnter);
    t.Method("EnableCleanCabinet", &FridgeState_CleanSoap::EnableCleanCabinet);
    t.Method("OnExit", &FridgeState_CleanSoap::OnExit);
    t.Method("OnAllSurfaceBubbled", &FridgeState_CleanSoap::OnAllSurfaceBubbled);
    t.Method("CheckIfSurfaceIsComplete", &FridgeState_CleanSoap::CheckIfSurfaceIsComplete);
    t.Method("Step_SpraySoap", &FridgeState_CleanSoap::Step_SpraySoap);
    // Last of the seven named methods; Update is defined above but has no entry in this list.
    t.Method("OnProgress_SpraySoap", &FridgeState_CleanSoap::OnProgress_SpraySoap);
}

ENGINE_REGISTER_TYPE(FridgeState_CleanSoap, "FridgeState_CleanSoap")
