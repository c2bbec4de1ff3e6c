/*
 * Describes the bubble-spray step for reflection, with its cleaner, bubbles, bottle, animator and
 * fill amount. The methods have empty bodies, so entering the step, reporting progress and
 * checking the surface leave the registered fields unchanged and do not call one another.
 */
#include "game/Template/FridgeState_BubbleSpray.h"

#include "game/Template/AlcoholCleaner.h"
#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/Draggable.h"

void FridgeState_BubbleSpray::OnEnter() {}
void FridgeState_BubbleSpray::OnExit() {}
void FridgeState_BubbleSpray::OnAllSurfaceBubbled() {}
// Returns nothing and does not call OnAllSurfaceBubbled, so a caller learns nothing about the
// bubbles from it.
void FridgeState_BubbleSpray::CheckIfSurfaceIsComplete() {}
void FridgeState_BubbleSpray::Step_SpraySoap() {}
void FridgeState_BubbleSpray::OnProgress_SpraySoap() {}

void FridgeState_BubbleSpray::Reflect(engine::TypeInfo<FridgeState_BubbleSpray>& t) {
    t.Base<engine::Component>();
    t.Field("alcoholCleaner", &FridgeState_BubbleSpray::alcoholCleaner);
    t.Field("stateTransitionDelay", &FridgeState_BubbleSpray::stateTransitionDelay);
    t.Field("sprayAnimator", &FridgeState_BubbleSpray::sprayAnimator);
    t.Field("allBubbles", &FridgeState_BubbleSpray::allBubbles);
    t.Field("cleanerBottle", &FridgeState_BubbleSpray::cleanerBottle);
    t.Field("fillAmount", &FridgeState_BubbleSpray::fillAmount);
    // The six methods named from here on take no arguments, so a caller that looks one up by name
    // has no values to supply.
    t.Method("OnEnter", &FridgeState_BubbleSpray::OnEnter);
    t.Method("OnExit", &FridgeState_BubbleSpray::OnExit);
    t.Method("OnAllSurfaceBubbled", &FridgeState_BubbleSpray::OnAllSurfaceBubbled);
    t.Method("CheckIfSurfaceIsComplete", &FridgeState_BubbleSpray::CheckIfSurfaceIsComplete);
    t.Method("Step_SpraySoap", &FridgeState_BubbleSpray::Step_SpraySoap);
    t.Method("OnProgress_SpraySoap", &FridgeState_BubbleSpray::OnProgress_SpraySoap);
}

ENGINE_REGISTER_TYPE(FridgeState_BubbleSpray, "FridgeState_BubbleSpray")
