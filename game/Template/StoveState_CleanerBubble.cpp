/*
 * Implements the cleaner-bubble stove step as empty operations plus a reflection table that ends
 * in a type registration.
 */
#include "game/Template/StoveState_CleanerBubble.h"

#include "game/Template/AlcoholCleaner.h"
#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/Draggable.h"

void StoveState_CleanerBubble::OnEnter() {}
void StoveState_CleanerBubble::OnExit() {}
void StoveState_CleanerBubble::OnAllSurfaceBubbled() {}
void StoveState_CleanerBubble::CheckIfSurfaceIsComplete() {}
void StoveState_CleanerBubble::Step_SpraySoap() {}
void StoveState_CleanerBubble::OnProgress_SpraySoap() {}

void StoveState_CleanerBubble::Reflect(engine::TypeInfo<StoveState_CleanerBubble>& t) {
    // Component is the one base named here; the class also derives from ILevelState, which the
    // type info is not told about.
    t.Base<engine::Component>();
    // This member, allBubbles and cleanerBottle refer to types that the class header only
    // forward-declares; the includes above complete them.
    t.Field("alcoholCleaner", &StoveState_CleanerBubble::alcoholCleaner);
    t.Field("stateTransitionDelay", &StoveState_CleanerBubble::stateTransitionDelay);
    t.Field("sprayAnimator", &StoveState_CleanerBubble::sprayAnimator);
    t.Field("allBubbles", &StoveState_CleanerBubble::allBubbles);
    t.Field("cleanerBottle", &StoveState_CleanerBubble::cleanerBottle);
    t.Field("fillAmount", &StoveState_CleanerBubble::fillAmount);
    // The class's six operations are all listed. A new one needs its own line here before it can
    // be found by name.
    t.Method("OnEnter", &StoveState_CleanerBubble::OnEnter);
    t.Method("OnExit", &StoveState_CleanerBubble::OnExit);
    t.Method("OnAllSurfaceBubbled", &StoveState_CleanerBubble::OnAllSurfaceBubbled);
    t.Method("CheckIfSurfaceIsComplete", &StoveState_CleanerBubble::CheckIfSurfaceIsComplete);
    t.Method("Step_SpraySoap", &StoveState_CleanerBubble::Step_SpraySoap);
    t.Method("OnProgress_SpraySoap", &StoveState_CleanerBubble::OnProgress_SpraySoap);
}

ENGINE_REGISTER_TYPE(StoveState_CleanerBubble, "StoveState_CleanerBubble")
