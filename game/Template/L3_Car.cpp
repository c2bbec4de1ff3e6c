/*
 * Publishes the car level to reflection: scene references, tool links, a few state values and the
 * handlers for each tool. The tools cover leaves, soap, water, polish, dent, screen and tyre, and
 * their handlers are empty, so no call moves the level from one to the next. Only the welding and
 * progress-state headers are included here, because L3_Car.h already includes those of the other
 * tools.
 */
#include "game/Template/L3_Car.h"
#include "game/Template/L3C_Welding.h"
#include "game/Template/ProgressStateController.h"

// Returns a value-initialised Routine from an ordinary function, so there is no loading step to
// wait for.
engine::Routine L3_Car::Load() { return {}; }
// The argument is discarded and progressBarToolNumber is not written, so a value of 0 remains 0
// after SetNewProgressBar(3).
void L3_Car::SetNewProgressBar(int) {}
void L3_Car::EndProgressBar() {}
void L3_Car::OnSelectLeavesTool(bool) {}
// Does not set hasCompletedLeaves, so the flag reads the same before and after this call.
void L3_Car::OnCompleteLeavesTool() {}
void L3_Car::ShowSoapToolOptions() {}
void L3_Car::OnSelectSoapTool(bool) {}
void L3_Car::OnCompleteSoapTool() {}
void L3_Car::ShowShowerToolOptions() {}
void L3_Car::OnSelectShowerTool(bool) {}
void L3_Car::OnCompleteShowerTool() {}
void L3_Car::OnSelectPolishTool(bool) {}
void L3_Car::OnCompletePolishTool() {}
void L3_Car::OnSelectDentTool() {}
void L3_Car::OnCompleteDent() {}
void L3_Car::OnSelectScreenTool(bool) {}
void L3_Car::OnCompleteGlassHammer() {}
void L3_Car::ShowTyreOptions() {}
void L3_Car::OnSelectTyre(bool) {}
// Neither the tyre nor the target transform is read, so a null reference in either place makes no
// difference to this body.
engine::Routine L3_Car::ReplaceTyre(engine::Ref<engine::GameObject>, engine::Ref<engine::Transform>) { return {}; }
// carForms is not accessed, so no number is out of range here, even when the list is empty.
void L3_Car::ChangeCar(int) {}
void L3_Car::OnClickNext() {}
// The function object is discarded uncalled; a caller cannot rely on it to continue its own flow.
void L3_Car::ShowAdWithLoading(std::function<void()>) {}
void L3_Car::ShowAd() {}
void L3_Car::Start() {}
void L3_Car::OnDestroy() {}

void L3_Car::Reflect(engine::TypeInfo<L3_Car>& t) {
    t.Base<engine::Component>();
    t.Field("_progressStateController", &L3_Car::_progressStateController);
    t.Field("environment", &L3_Car::environment);
    t.Field("envZoomLeftPos", &L3_Car::envZoomLeftPos);
    t.Field("envZoomRightPos", &L3_Car::envZoomRightPos);
    t.Field("envZoomDentPos", &L3_Car::envZoomDentPos);
    t.Field("tyreEnv", &L3_Car::tyreEnv);
    t.Field("refToolSelBar", &L3_Car::refToolSelBar);
    t.Field("soapToolSelBar", &L3_Car::soapToolSelBar);
    t.Field("showerToolSelBar", &L3_Car::showerToolSelBar);
    t.Field("tyreSelBar", &L3_Car::tyreSelBar);
    t.Field("targetToolBar", &L3_Car::targetToolBar);
    t.Field("state_1", &L3_Car::state_1);
    t.Field("state_2", &L3_Car::state_2);
    t.Field("state_3", &L3_Car::state_3);
    t.Field("mudLayer", &L3_Car::mudLayer);
    t.Field("_blowerDrag", &L3_Car::_blowerDrag);
    t.Field("leavesHolder", &L3_Car::leavesHolder);
    t.Field("leavesBoundary", &L3_Car::leavesBoundary);
    t.Field("_soapPumpDrag", &L3_Car::_soapPumpDrag);
    t.Field("_soapGunDrag", &L3_Car::_soapGunDrag);
    t.Field("_soapTool_SCM", &L3_Car::_soapTool_SCM);
    // Soap, water and polish each register a manager and progress pair; leaves, dent, screen and
    // tyre have no such pair.
    t.Field("_soapToolProg", &L3_Car::_soapToolProg);
    t.Field("soapPatches", &L3_Car::soapPatches);
    t.Field("_waterNozzleDrag", &L3_Car::_waterNozzleDrag);
    t.Field("_waterGunDrag", &L3_Car::_waterGunDrag);
    t.Field("_waterTool_SCM", &L3_Car::_waterTool_SCM);
    t.Field("_waterToolProg", &L3_Car::_waterToolProg);
    t.Field("_polishDrag", &L3_Car::_polishDrag);
    t.Field("_polishTool_SCM", &L3_Car::_polishTool_SCM);
    t.Field("_polishToolProg", &L3_Car::_polishToolProg);
    t.Field("_weldingToolDrag", &L3_Car::_weldingToolDrag);
    t.Field("dent", &L3_Car::dent);
    t.Field("_glassHammerDrag", &L3_Car::_glassHammerDrag);
    t.Field("screenParts", &L3_Car::screenParts);
    t.Field("fullWindScreen", &L3_Car::fullWindScreen);
    // The old tyre and its two replacements are registered as separate objects, with positions for
    // the replacements only.
    t.Field("puncturedTyre", &L3_Car::puncturedTyre);
    t.Field("simpleTyre", &L3_Car::simpleTyre);
    t.Field("rewTyre", &L3_Car::rewTyre);
    t.Field("simpleTyrePos", &L3_Car::simpleTyrePos);
    t.Field("rewTyrePos", &L3_Car::rewTyrePos);
    t.Field("rewSoapBtn", &L3_Car::rewSoapBtn);
    t.Field("rewWaterBtn", &L3_Car::rewWaterBtn);
    t.Field("carForms", &L3_Car::carForms);
    // The only completion flag reflected for this level; L3_Board registers four.
    t.Field("hasCompletedLeaves", &L3_Car::hasCompletedLeaves);
    t.Field("adLoading", &L3_Car::adLoading);
    t.Field("adLoadingBar", &L3_Car::adLoadingBar);
    t.Field("fadingLayer", &L3_Car::fadingLayer);
    t.Field("progressBarToolNumber", &L3_Car::progressBarToolNumber);
    t.Field("turnOffLoading", &L3_Car::turnOffLoading);
    // Load, ReplaceTyre and ShowAdWithLoading are absent from this list, so looking them up by
    // name here finds nothing.
    t.Method("SetNewProgressBar", &L3_Car::SetNewProgressBar);
    t.Method("EndProgressBar", &L3_Car::EndProgressBar);
    t.Method("OnSelectLeavesTool", &L3_Car::OnSelectLeavesTool);
    t.Method("OnCompleteLeavesTool", &L3_Car::OnCompleteLeavesTool);
    t.Method("ShowSoapToolOptions", &L3_Car::ShowSoapToolOptions);
    // The member pointer carries the bool but not its default value, so calls made through it must
    // pass true or false explicitly.
    t.Method("OnSelectSoapTool", &L3_Car::OnSelectSoapTool);
    t.Method("OnCompleteSoapTool", &L3_Car::OnCompleteSoapTool);
    t.Method("ShowShowerToolOptions", &L3_Car::ShowShowerToolOptions);
    t.Method("OnSelectShowerTool", &L3_Car::OnSelectShowerTool);
    t.Method("OnCompleteShowerTool", &L3_Car::OnCompleteShowerTool);
    t.Method("OnSelectPolishTool", &L3_Car::OnSelectPolishTool);
    t.Method("OnCompletePolishTool", &L3_Car::OnCompletePolishTool);
    // Unlike the other OnSelect entries, this one takes no argument, so it has to be called with a
    // different signature.
    t.Method("OnSelectDentTool", &L3_Car::OnSelectDentTool);
    t.Method("OnCompleteDent", &L3_Car::OnCompleteDent);
    t.Method("OnSelectScreenTool", &L3_Car::OnSelectScreenTool);
    t.Method("OnCompleteGlassHammer", &L3_Car::OnCompleteGlassHammer);
    t.Method("ShowTyreOptions", &L3_Car::ShowTyreOptions);
    t.Method("OnSelectTyre", &L3_Car::OnSelectTyre);
    t.Method("ChangeCar", &L3_Car::ChangeCar);
    t.Method("OnClickNext", &L3_Car::OnClickNext);
    t.Method("ShowAd", &L3_Car::ShowAd);
}

ENGINE_REGISTER_TYPE(L3_Car, "L3_Car")
