/*
 * Publishes the board level to reflection: its references, completion flags and tool handlers. The
 * data falls into four tool groups, dust, scrub, polish and writing, each with its drag
 * components, a scratch-card manager and a progress component. The handlers are empty, so calling
 * them in any order leaves flags and objects as they were. The included tool headers supply the
 * types that L3_Board.h only forward-declares.
 */
#include "game/Template/L3_Board.h"
#include "game/Template/L3B_BlowerDrag.h"
#include "game/Template/L3B_BrushDrag.h"
#include "game/Template/L3B_ManualScrubber.h"
#include "game/Template/L3B_PolishCloth.h"
#include "game/Template/L3B_ScrubMachine.h"
#include "game/Template/L3B_WritingBrush.h"
#include "game/Template/ProgressStateController.h"

// With no co_await, co_yield or co_return in the body, this is an ordinary function that returns a
// value-initialised Routine and loads nothing.
engine::Routine L3_Board::Load() { return {}; }
// The number is ignored: after SetNewProgressBar(2), a progressBarToolNumber of 0 is still 0.
void L3_Board::SetNewProgressBar(int) {}
void L3_Board::EndProgressBar() {}
void L3_Board::ShowBrushToolOptions() {}
// The parameter is unnamed because it is not read; true and false give the same result.
void L3_Board::OnSelectBrushTool(bool) {}
// Leaves hasCompletedDust as it is, so this call does not mark the dust step finished.
void L3_Board::OnCompleteBrushTool() {}
void L3_Board::ShowScrubToolOptions() {}
void L3_Board::OnSelectScrubTool(bool) {}
void L3_Board::OnCompleteScrubTool() {}
void L3_Board::ShowPolishToolOptions() {}
void L3_Board::OnSelectPolishTool(bool) {}
void L3_Board::OnCompletePolishTool() {}
void L3_Board::OnSelectWritingBrushTool(bool) {}
void L3_Board::OnCompleteWritingBrushTool() {}
// boardForms is not indexed here, so a negative or too large number has no effect and an empty
// list needs no check.
void L3_Board::ChangeBoard(int) {}
void L3_Board::OnClickNext() {}
// The callback is dropped without being called, so work placed in it does not run.
void L3_Board::ShowAdWithLoading(std::function<void()>) {}
void L3_Board::ShowAd() {}
void L3_Board::Start() {}
void L3_Board::OnDestroy() {}

void L3_Board::Reflect(engine::TypeInfo<L3_Board>& t) {
    t.Base<engine::Component>();
    t.Field("_progressStateController", &L3_Board::_progressStateController);
    t.Field("environment", &L3_Board::environment);
    t.Field("envZoomLeftPos", &L3_Board::envZoomLeftPos);
    t.Field("envZoomRightPos", &L3_Board::envZoomRightPos);
    t.Field("envZoomDentPos", &L3_Board::envZoomDentPos);
    t.Field("refToolSelBar", &L3_Board::refToolSelBar);
    t.Field("brushToolSelBar", &L3_Board::brushToolSelBar);
    t.Field("scrubToolSelBar", &L3_Board::scrubToolSelBar);
    t.Field("polishToolSelBar", &L3_Board::polishToolSelBar);
    t.Field("targetToolBar", &L3_Board::targetToolBar);
    // The four states are separate members rather than a list, so each one needs its own entry
    // here.
    t.Field("state_1", &L3_Board::state_1);
    t.Field("state_2", &L3_Board::state_2);
    t.Field("state_3", &L3_Board::state_3);
    t.Field("state_4", &L3_Board::state_4);
    t.Field("_brushDrag", &L3_Board::_brushDrag);
    t.Field("_blowerDrag", &L3_Board::_blowerDrag);
    t.Field("_dustTool_SCM", &L3_Board::_dustTool_SCM);
    t.Field("_dustToolProg", &L3_Board::_dustToolProg);
    t.Field("_scrubberDrag", &L3_Board::_scrubberDrag);
    t.Field("_scrubMachineDrag", &L3_Board::_scrubMachineDrag);
    t.Field("_scrubTool_SCM", &L3_Board::_scrubTool_SCM);
    t.Field("_scrubToolProg", &L3_Board::_scrubToolProg);
    t.Field("_polishClothDrag", &L3_Board::_polishClothDrag);
    t.Field("_polishMachineDrag", &L3_Board::_polishMachineDrag);
    t.Field("_polishTool_SCM", &L3_Board::_polishTool_SCM);
    t.Field("_polishToolProg", &L3_Board::_polishToolProg);
    t.Field("_writingBrushDrag", &L3_Board::_writingBrushDrag);
    t.Field("_writingTool_SCM", &L3_Board::_writingTool_SCM);
    t.Field("_writingToolProg", &L3_Board::_writingToolProg);
    t.Field("rewBlowerBtn", &L3_Board::rewBlowerBtn);
    t.Field("rewScrubMachineBtn", &L3_Board::rewScrubMachineBtn);
    t.Field("rewPolishMachineBtn", &L3_Board::rewPolishMachineBtn);
    t.Field("boardForms", &L3_Board::boardForms);
    t.Field("objectsToOff", &L3_Board::objectsToOff);
    t.Field("hasCompletedDust", &L3_Board::hasCompletedDust);
    t.Field("hasCompletedScrub", &L3_Board::hasCompletedScrub);
    t.Field("hasCompletedPolish", &L3_Board::hasCompletedPolish);
    t.Field("hasCompletedWriting", &L3_Board::hasCompletedWriting);
    t.Field("adLoading", &L3_Board::adLoading);
    t.Field("adLoadingBar", &L3_Board::adLoadingBar);
    t.Field("fadingLayer", &L3_Board::fadingLayer);
    t.Field("progressBarToolNumber", &L3_Board::progressBarToolNumber);
    t.Field("turnOffLoading", &L3_Board::turnOffLoading);
    // Load and ShowAdWithLoading are left out of the methods below, so they cannot be looked up by
    // name through this list.
    t.Method("SetNewProgressBar", &L3_Board::SetNewProgressBar);
    t.Method("EndProgressBar", &L3_Board::EndProgressBar);
    t.Method("ShowBrushToolOptions", &L3_Board::ShowBrushToolOptions);
    // Default arguments are not part of a member pointer's type, so a call through this entry must
    // supply the bool that direct C++ callers may omit.
    t.Method("OnSelectBrushTool", &L3_Board::OnSelectBrushTool);
    t.Method("OnCompleteBrushTool", &L3_Board::OnCompleteBrushTool);
    t.Method("ShowScrubToolOptions", &L3_Board::ShowScrubToolOptions);
    t.Method("OnSelectScrubTool", &L3_Board::OnSelectScrubTool);
    t.Method("OnCompleteScrubTool", &L3_Board::OnCompleteScrubTool);
    t.Method("ShowPolishToolOptions", &L3_Board::ShowPolishToolOptions);
    t.Method("OnSelectPolishTool", &L3_Board::OnSelectPolishTool);
    t.Method("OnCompletePolishTool", &L3_Board::OnCompletePolishTool);
    t.Method("OnSelectWritingBrushTool", &L3_Board::OnSelectWritingBrushTool);
    t.Method("OnCompleteWritingBrushTool", &L3_Board::OnCompleteWritingBrushTool);
    t.Method("ChangeBoard", &L3_Board::ChangeBoard);
    t.Method("OnClickNext", &L3_Board::OnClickNext);
    t.Method("ShowAd", &L3_Board::ShowAd);
}

ENGINE_REGISTER_TYPE(L3_Board, "L3_Board")
