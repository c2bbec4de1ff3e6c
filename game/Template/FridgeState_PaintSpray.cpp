/*
 * Describes the paint-spray step for reflection, bringing together its progress value, drag tool,
 * sprayer, particles, skins and panels. The click handlers, lifecycle callbacks and frame update
 * are empty, so the registered fields change only when other code writes them. Reflect lists the
 * fields first and then the methods, and Update is not among the named ones.
 */
#include "game/Template/FridgeState_PaintSpray.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RustRemover.h"

void FridgeState_PaintSpray::OnEnter() {}
void FridgeState_PaintSpray::EnableCleanCabinet() {}
void FridgeState_PaintSpray::OnExit() {}
// Does not set isAlreadyTransitioning, so the flag cannot be used to tell whether this call has
// happened.
void FridgeState_PaintSpray::AllSurfaceCleaned() {}
void FridgeState_PaintSpray::EnableSkinsPanel() {}
// The index selects nothing here: fridgeSkins is not accessed, so no range check is needed before
// the call.
void FridgeState_PaintSpray::OnClickSkins(int) {}
void FridgeState_PaintSpray::SetSkinOnPref(int) {}
void FridgeState_PaintSpray::OnClickBigNoozle() {}
void FridgeState_PaintSpray::Update() {}

void FridgeState_PaintSpray::Reflect(engine::TypeInfo<FridgeState_PaintSpray>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &FridgeState_PaintSpray::cleaningProgress);
    t.Field("stateTransitionDelay", &FridgeState_PaintSpray::stateTransitionDelay);
    t.Field("ToolAnimator", &FridgeState_PaintSpray::ToolAnimator);
    // Not the same member as ProgressBar further down; the names differ only in case, so both the
    // identifiers and the strings must keep their exact spelling.
    t.Field("progressBar", &FridgeState_PaintSpray::progressBar);
    t.Field("isAlreadyTransitioning", &FridgeState_PaintSpray::isAlreadyTransitioning);
    t.Field("tool", &FridgeState_PaintSpray::tool);
    t.Field("paintDrag", &FridgeState_PaintSpray::paintDrag);
    t.Field("scracthCardObj", &FridgeState_PaintSpray::scracthCardObj);
    t.Field("ProgressBar", &FridgeState_PaintSpray::ProgressBar);
    t.Field("underSprayState", &FridgeState_PaintSpray::underSprayState);
    t.Field("paintParticles", &FridgeState_PaintSpray::paintParticles);
    t.Field("fridgeSkins", &FridgeState_PaintSpray::fridgeSkins);
    t.Field("skinsPanel", &FridgeState_PaintSpray::skinsPanel);
    t.Field("BigNoozlePanel", &FridgeState_PaintSpray::BigNoozlePanel);
    t.Field("sprayer", &FridgeState_PaintSpray::sprayer);
    t.Field("toolSprite", &FridgeState_PaintSpray::toolSprite);
    t.Field("bigNoozleSprite", &FridgeState_PaintSpray::bigNoozleSprite);
    t.Method("OnEnter", &FridgeState_PaintSpray::OnEnter);
    t.Method("EnableCleanCabinet", &FridgeState_PaintSpray::EnableCleanCabinet);
    t.Method("OnExit", &FridgeState_PaintSpray::OnExit);
    t.Method("AllSurfaceCleaned", &FridgeState_PaintSpray::AllSurfaceCleaned);
    t.Method("EnableSkinsPanel", &FridgeState_PaintSpray::EnableSkinsPanel);
    // Registered with its int parameter, as is SetSkinOnPref; the other methods in this list take
    // none.
    t.Method("OnClickSkins", &FridgeState_PaintSpray::OnClickSkins);
    t.Method("SetSkinOnPref", &FridgeState_PaintSpray::SetSkinOnPref);
    t.Method("OnClickBigNoozle", &FridgeState_PaintSpray::OnClickBigNoozle);
}

// The quoted name is separate from the C++ identifier, so renaming the class does not change the
// string by itself.
ENGINE_REGISTER_TYPE(FridgeState_PaintSpray, "FridgeState_PaintSpray")
