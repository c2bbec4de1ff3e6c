/*
 * Supplies empty bodies for L3_Path and publishes its members by name. The bodies neither read nor
 * write the fields, and none of them starts another, so control returns to the caller straight
 * away. Reflect carries the real content: it lists the base, the fields and the methods that can
 * be reached by text name. The closing macro then registers the type itself.
 */
#include "game/Template/L3_Path.h"
#include "game/Template/ProgressStateController.h"

// Hands back a value-initialised Routine without suspending, so nothing is scheduled by this body.
engine::Routine L3_Path::Load() { return {}; }
// Ignores its number: with progressBarToolNumber at 0, SetNewProgressBar(2) leaves it at 0.
void L3_Path::SetNewProgressBar(int) {}
void L3_Path::EndProgressBar() {}
void L3_Path::ShowLeavesToolOptions() {}
void L3_Path::OnSelectLeavesTool(bool) {}
// hasCompletedLeaves keeps its earlier value, and the mop, grass and polish versions likewise
// leave their own flags alone.
void L3_Path::OnCompleteLeavesTool() {}
void L3_Path::ShowMopToolOptions() {}
void L3_Path::OnSelectMopTool(bool) {}
void L3_Path::OnCompleteMopTool() {}
void L3_Path::ShowGrassToolOptions() {}
void L3_Path::OnSelectGrassTool(bool) {}
void L3_Path::OnCompleteGrassTool() {}
void L3_Path::ShowPolishToolOptions() {}
void L3_Path::OnSelectPolishTool(bool) {}
void L3_Path::OnCompletePolishTool() {}
void L3_Path::ShowPathOptions() {}
// Does not select between defCleanPath, rewPath_1 and rewPath_2, so every int, negative ones
// included, has the same result: no change.
void L3_Path::ChangePath(int) {}
void L3_Path::OnClickNext() {}
// The std::function is dropped at the end of the call without being invoked, so a caller can't use
// it to learn that the call has finished.
void L3_Path::ShowAdWithLoading(std::function<void()>) {}
void L3_Path::ShowAd() {}
void L3_Path::Start() {}
void L3_Path::OnDestroy() {}

// Needs no instance, because it registers pointers to members. A field added to the header stays
// unknown to reflection until a line is added here. Load, ShowAdWithLoading, Start and OnDestroy
// are left out of the table.
void L3_Path::Reflect(engine::TypeInfo<L3_Path>& t) {
    t.Base<engine::Component>();
    t.Field("_progressStateController", &L3_Path::_progressStateController);
    t.Field("env", &L3_Path::env);
    t.Field("defCleanPath", &L3_Path::defCleanPath);
    t.Field("rewPath_1", &L3_Path::rewPath_1);
    t.Field("rewPath_2", &L3_Path::rewPath_2);
    t.Field("leavesHolder", &L3_Path::leavesHolder);
    t.Field("refToolSelBar", &L3_Path::refToolSelBar);
    t.Field("leavesToolSelBar", &L3_Path::leavesToolSelBar);
    t.Field("mopToolSelBar", &L3_Path::mopToolSelBar);
    t.Field("grassToolSelBar", &L3_Path::grassToolSelBar);
    t.Field("polishToolSelBar", &L3_Path::polishToolSelBar);
    t.Field("pathSelBar", &L3_Path::pathSelBar);
    t.Field("targetToolBar", &L3_Path::targetToolBar);
    t.Field("state_1", &L3_Path::state_1);
    t.Field("state_2", &L3_Path::state_2);
    t.Field("state_3", &L3_Path::state_3);
    t.Field("_broomDrag", &L3_Path::_broomDrag);
    t.Field("_blowerDrag", &L3_Path::_blowerDrag);
    // The leaves step has this boundary and leavesHolder, but no ScratchCardManager or SC_Progress
    // entry like the other three tools.
    t.Field("leavesBoundary", &L3_Path::leavesBoundary);
    t.Field("_mopDrag", &L3_Path::_mopDrag);
    t.Field("_cleanMachineDrag", &L3_Path::_cleanMachineDrag);
    t.Field("_mopTool_SCM", &L3_Path::_mopTool_SCM);
    t.Field("_mopToolProg", &L3_Path::_mopToolProg);
    t.Field("_grassCutterDrag", &L3_Path::_grassCutterDrag);
    t.Field("_grassMoverDrag", &L3_Path::_grassMoverDrag);
    t.Field("_grassTool_SCM", &L3_Path::_grassTool_SCM);
    t.Field("_grassToolProg", &L3_Path::_grassToolProg);
    t.Field("_polishBrushDrag", &L3_Path::_polishBrushDrag);
    t.Field("_polishMachineDrag", &L3_Path::_polishMachineDrag);
    t.Field("_polishTool_SCM", &L3_Path::_polishTool_SCM);
    t.Field("_polishToolProg", &L3_Path::_polishToolProg);
    t.Field("rewBlowerBtn", &L3_Path::rewBlowerBtn);
    t.Field("rewCleanMachineBtn", &L3_Path::rewCleanMachineBtn);
    t.Field("rewGrassMachineBtn", &L3_Path::rewGrassMachineBtn);
    t.Field("rewPolishBtn", &L3_Path::rewPolishBtn);
    t.Field("hasCompletedLeaves", &L3_Path::hasCompletedLeaves);
    t.Field("hasCompletedMop", &L3_Path::hasCompletedMop);
    t.Field("hasCompletedGrass", &L3_Path::hasCompletedGrass);
    t.Field("hasCompletedPolish", &L3_Path::hasCompletedPolish);
    t.Field("adLoading", &L3_Path::adLoading);
    t.Field("adLoadingBar", &L3_Path::adLoadingBar);
    t.Field("fadingLayer", &L3_Path::fadingLayer);
    t.Field("progressBarToolNumber", &L3_Path::progressBarToolNumber);
    t.Field("turnOffLoading", &L3_Path::turnOffLoading);
    t.Method("SetNewProgressBar", &L3_Path::SetNewProgressBar);
    t.Method("EndProgressBar", &L3_Path::EndProgressBar);
    t.Method("ShowLeavesToolOptions", &L3_Path::ShowLeavesToolOptions);
    // The default of false is not part of the member pointer, so callers that go through
    // reflection must pass the bool themselves.
    t.Method("OnSelectLeavesTool", &L3_Path::OnSelectLeavesTool);
    t.Method("OnCompleteLeavesTool", &L3_Path::OnCompleteLeavesTool);
    t.Method("ShowMopToolOptions", &L3_Path::ShowMopToolOptions);
    t.Method("OnSelectMopTool", &L3_Path::OnSelectMopTool);
    t.Method("OnCompleteMopTool", &L3_Path::OnCompleteMopTool);
    t.Method("ShowGrassToolOptions", &L3_Path::ShowGrassToolOptions);
    t.Method("OnSelectGrassTool", &L3_Path::OnSelectGrassTool);
    t.Method("OnCompleteGrassTool", &L3_Path::OnCompleteGrassTool);
    t.Method("ShowPolishToolOptions", &L3_Path::ShowPolishToolOptions);
    t.Method("OnSelectPolishTool", &L3_Path::OnSelectPolishTool);
    t.Method("OnCompletePolishTool", &L3_Path::OnCompletePolishTool);
    t.Method("ShowPathOptions", &L3_Path::ShowPathOptions);
    t.Method("ChangePath", &L3_Path::ChangePath);
    t.Method("OnClickNext", &L3_Path::OnClickNext);
    // ShowAd takes no parameters and is listed by name; ShowAdWithLoading, which needs a
    // std::function, can be reached only from C++.
    t.Method("ShowAd", &L3_Path::ShowAd);
}

// The quoted name is independent of the class identifier, so renaming the class means deciding
// about both.
ENGINE_REGISTER_TYPE(L3_Path, "L3_Path")
