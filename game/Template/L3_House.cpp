/*
 * Gives L3_House its method bodies, which are empty, and describes the class to the engine's
 * reflection. No method here calls another, so the bodies impose no order of calls and share no
 * working state. The part with an effect is Reflect, which pairs the data members and most of the
 * methods with text names, and the macro at the end that registers the type. The public fields
 * therefore change only through reflection or through code that writes them from outside.
 */
#include "game/Template/L3_House.h"
#include "game/Template/ProgressStateController.h"

// The body has no co_await, co_yield or co_return, so this is an ordinary function and not a
// coroutine. It returns a value-initialised Routine at once, and no later step is left to resume.
// FocusWindow works the same way.
engine::Routine L3_House::Load() { return {}; }
// The argument is unnamed because it is not used: SetNewProgressBar(3) leaves
// progressBarToolNumber at its initial 0.
void L3_House::SetNewProgressBar(int) {}
void L3_House::EndProgressBar() {}
void L3_House::ShowBroomToolOptions() {}
void L3_House::OnSelectBroomTool(bool) {}
// Does not touch hasCompletedBroom: a flag that was false before the call is still false after it.
// The soap, water, window and paint counterparts treat their flags the same way.
void L3_House::OnCompleteBroomTool() {}
void L3_House::ShowSoapToolOptions() {}
void L3_House::OnSelectSoapTool(bool) {}
void L3_House::OnCompleteSoapTool() {}
void L3_House::ShowWaterToolOptions() {}
void L3_House::OnSelectWaterTool(bool) {}
void L3_House::OnCompleteWaterTool() {}
void L3_House::OverToWindow() {}
engine::Routine L3_House::FocusWindow() { return {}; }
void L3_House::ShowWindowToolOptions() {}
void L3_House::OnSelectWindowTool(bool) {}
void L3_House::OnCompleteWindowTool() {}
void L3_House::FocusOutWindow() {}
void L3_House::ShowPaintToolOptions() {}
void L3_House::OnSelectPaintTool(bool) {}
void L3_House::OnCompletePaintTool() {}
void L3_House::AllStepsCompleted() {}
// houseForms is not indexed, so the number has no valid range to respect; -1, or 5 with an empty
// list, passes without an out-of-bounds access.
void L3_House::ChangeHouse(int) {}
void L3_House::OnClickNext() {}
// The callback arrives by value and is destroyed on return without being called, so work placed in
// it does not run. An empty std::function is accepted too, since only invoking one throws
// std::bad_function_call.
void L3_House::ShowAdWithLoading(std::function<void()>) {}
void L3_House::ShowAd() {}
void L3_House::Start() {}
void L3_House::OnDestroy() {}

// Static, so it works without an L3_House object: it hands over member pointers, not values. Each
// text name is a separate literal, so renaming a member in C++ does not rename its entry. Load,
// FocusWindow, ShowAdWithLoading, Start and OnDestroy have no entry and can't be found through
// this table.
void L3_House::Reflect(engine::TypeInfo<L3_House>& t) {
    t.Base<engine::Component>();
    t.Field("_followCamera2D", &L3_House::_followCamera2D);
    t.Field("_progressStateController", &L3_House::_progressStateController);
    t.Field("environment", &L3_House::environment);
    t.Field("envZoomLeftPos", &L3_House::envZoomLeftPos);
    t.Field("envZoomRightPos", &L3_House::envZoomRightPos);
    t.Field("envZoomWindowPos", &L3_House::envZoomWindowPos);
    t.Field("refToolSelBar", &L3_House::refToolSelBar);
    t.Field("broomToolSelBar", &L3_House::broomToolSelBar);
    // The capital S is part of both the member name and the text name, unlike the other bars. A
    // lookup that compares case will not match "soapToolSelBar".
    t.Field("SoapToolSelBar", &L3_House::SoapToolSelBar);
    t.Field("waterToolSelBar", &L3_House::waterToolSelBar);
    t.Field("windowToolSelBar", &L3_House::windowToolSelBar);
    t.Field("paintToolSelBar", &L3_House::paintToolSelBar);
    t.Field("targetToolBar", &L3_House::targetToolBar);
    t.Field("state_1", &L3_House::state_1);
    t.Field("state_2", &L3_House::state_2);
    t.Field("state_3", &L3_House::state_3);
    t.Field("_broomDrag", &L3_House::_broomDrag);
    t.Field("_blowerDrag", &L3_House::_blowerDrag);
    t.Field("_broomTool_SCM", &L3_House::_broomTool_SCM);
    t.Field("_broomToolProg", &L3_House::_broomToolProg);
    t.Field("_soapPumpDrag", &L3_House::_soapPumpDrag);
    t.Field("_soapGunDrag", &L3_House::_soapGunDrag);
    t.Field("_soapTool_SCM", &L3_House::_soapTool_SCM);
    t.Field("_soapToolProg", &L3_House::_soapToolProg);
    t.Field("soapPatchesHolder", &L3_House::soapPatchesHolder);
    t.Field("_waterToolDrag", &L3_House::_waterToolDrag);
    t.Field("_waterPumpToolDrag", &L3_House::_waterPumpToolDrag);
    t.Field("_waterTool_SCM", &L3_House::_waterTool_SCM);
    t.Field("_waterToolProg", &L3_House::_waterToolProg);
    t.Field("_cleaningClothToolDrag", &L3_House::_cleaningClothToolDrag);
    t.Field("_wiperDrag", &L3_House::_wiperDrag);
    t.Field("_windowTool_SCM", &L3_House::_windowTool_SCM);
    t.Field("_windowToolProg", &L3_House::_windowToolProg);
    t.Field("brokenWindows", &L3_House::brokenWindows);
    t.Field("_paintBrushToolDrag", &L3_House::_paintBrushToolDrag);
    t.Field("_paintGunToolDrag", &L3_House::_paintGunToolDrag);
    t.Field("_paintTool_SCM", &L3_House::_paintTool_SCM);
    t.Field("_paintToolProg", &L3_House::_paintToolProg);
    t.Field("roofClean", &L3_House::roofClean);
    t.Field("roofOutline", &L3_House::roofOutline);
    t.Field("magicStarParticles", &L3_House::magicStarParticles);
    t.Field("rewBlowerBtn", &L3_House::rewBlowerBtn);
    t.Field("rewSoapGunBtn", &L3_House::rewSoapGunBtn);
    t.Field("rewWaterGunBtn", &L3_House::rewWaterGunBtn);
    t.Field("rewWiperBtn", &L3_House::rewWiperBtn);
    t.Field("rewPaintBtn", &L3_House::rewPaintBtn);
    t.Field("houseForms", &L3_House::houseForms);
    // The five completion flags are exposed as fields, so the false given in the header is a
    // starting value that scene data can replace.
    t.Field("hasCompletedBroom", &L3_House::hasCompletedBroom);
    t.Field("hasCompletedSoap", &L3_House::hasCompletedSoap);
    t.Field("hasCompletedWater", &L3_House::hasCompletedWater);
    t.Field("hasCompletedWindow", &L3_House::hasCompletedWindow);
    t.Field("hasCompletedPaint", &L3_House::hasCompletedPaint);
    t.Field("adLoading", &L3_House::adLoading);
    t.Field("adLoadingBar", &L3_House::adLoadingBar);
    t.Field("fadingLayer", &L3_House::fadingLayer);
    t.Field("progressBarToolNumber", &L3_House::progressBarToolNumber);
    t.Field("turnOffLoading", &L3_House::turnOffLoading);
    t.Method("SetNewProgressBar", &L3_House::SetNewProgressBar);
    t.Method("EndProgressBar", &L3_House::EndProgressBar);
    t.Method("ShowBroomToolOptions", &L3_House::ShowBroomToolOptions);
    // A member pointer's type carries no default argument, so a call made through this entry has
    // to supply the bool, although direct C++ calls may omit it.
    t.Method("OnSelectBroomTool", &L3_House::OnSelectBroomTool);
    t.Method("OnCompleteBroomTool", &L3_House::OnCompleteBroomTool);
    t.Method("ShowSoapToolOptions", &L3_House::ShowSoapToolOptions);
    t.Method("OnSelectSoapTool", &L3_House::OnSelectSoapTool);
    t.Method("OnCompleteSoapTool", &L3_House::OnCompleteSoapTool);
    t.Method("ShowWaterToolOptions", &L3_House::ShowWaterToolOptions);
    t.Method("OnSelectWaterTool", &L3_House::OnSelectWaterTool);
    t.Method("OnCompleteWaterTool", &L3_House::OnCompleteWaterTool);
    t.Method("OverToWindow", &L3_House::OverToWindow);
    t.Method("ShowWindowToolOptions", &L3_House::ShowWindowToolOptions);
    t.Method("OnSelectWindowTool", &L3_House::OnSelectWindowTool);
    t.Method("OnCompleteWindowTool", &L3_House::OnCompleteWindowTool);
    t.Method("FocusOutWindow", &L3_House::FocusOutWindow);
    t.Method("ShowPaintToolOptions", &L3_House::ShowPaintToolOptions);
    t.Method("OnSelectPaintTool", &L3_House::OnSelectPaintTool);
    t.Method("OnCompletePaintTool", &L3_House::OnCompletePaintTool);
    t.Method("AllStepsCompleted", &L3_House::AllStepsCompleted);
    t.Method("ChangeHouse", &L3_House::ChangeHouse);
    t.Method("OnClickNext", &L3_House::OnClickNext);
    t.Method("ShowAd", &L3_House::ShowAd);
}

ENGINE_REGISTER_TYPE(L3_House, "L3_House")
