/*
 * Lays out a board level as references, lists and flags that its own methods do not change. Three
 * of the four tool groups pair two drag tools with one scratch card and one progress component,
 * while writing has a single brush. Completion is held as one flag for each group, so the groups
 * can be finished independently of each other.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Outdoor/L3B_PolishMachine.h"

// These types appear only as Ref arguments below, so the header names them without pulling in
// their definitions.
class L3B_BlowerDrag;
class L3B_BrushDrag;
class L3B_ManualScrubber;
class L3B_PolishCloth;
class L3B_ScrubMachine;
class L3B_WritingBrush;
class ProgressStateController;

// L3 board (outdoor levels template): holds its scene data; every operation does nothing.
class L3_Board : public engine::Component {
public:
    engine::Ref<ProgressStateController> _progressStateController;
    engine::Ref<engine::GameObject> environment;
    engine::Ref<engine::Transform> envZoomLeftPos;
    engine::Ref<engine::Transform> envZoomRightPos;
    engine::Ref<engine::Transform> envZoomDentPos;
    engine::Ref<engine::GameObject> refToolSelBar;
    engine::Ref<engine::GameObject> brushToolSelBar;
    engine::Ref<engine::GameObject> scrubToolSelBar;
    engine::Ref<engine::GameObject> polishToolSelBar;
    engine::Ref<engine::GameObject> targetToolBar;
    engine::Ref<engine::GameObject> state_1;
    engine::Ref<engine::GameObject> state_2;
    engine::Ref<engine::GameObject> state_3;
    engine::Ref<engine::GameObject> state_4;
    // Brush and blower are the two tools of the dust group; both sit beside the same _dustTool_SCM
    // and _dustToolProg.
    engine::Ref<L3B_BrushDrag> _brushDrag;
    engine::Ref<L3B_BlowerDrag> _blowerDrag;
    engine::Ref<Vantrel::ScratchCardManager> _dustTool_SCM;
    engine::Ref<SC_Progress> _dustToolProg;
    engine::Ref<L3B_ManualScrubber> _scrubberDrag;
    engine::Ref<L3B_ScrubMachine> _scrubMachineDrag;
    engine::Ref<Vantrel::ScratchCardManager> _scrubTool_SCM;
    engine::Ref<SC_Progress> _scrubToolProg;
    engine::Ref<L3B_PolishCloth> _polishClothDrag;
    // The type comes from an included header, unlike its neighbours, which are forward-declared
    // above.
    engine::Ref<L3B_PolishMachine> _polishMachineDrag;
    engine::Ref<Vantrel::ScratchCardManager> _polishTool_SCM;
    engine::Ref<SC_Progress> _polishToolProg;
    engine::Ref<L3B_WritingBrush> _writingBrushDrag;
    engine::Ref<Vantrel::ScratchCardManager> _writingTool_SCM;
    engine::Ref<SC_Progress> _writingToolProg;
    // Reward buttons exist for blower, scrub machine and polish machine; the writing group has
    // none.
    engine::Ref<engine::GameObject> rewBlowerBtn;
    engine::Ref<engine::GameObject> rewScrubMachineBtn;
    engine::Ref<engine::GameObject> rewPolishMachineBtn;
    // Starts empty; with three entries the valid indexes would be 0 to 2.
    std::vector<engine::Ref<engine::GameObject>> boardForms;
    std::vector<engine::Ref<engine::GameObject>> objectsToOff;
    // The dust flag belongs with the brush handlers, whose names say Brush instead of Dust.
    bool hasCompletedDust = false;
    bool hasCompletedScrub = false;
    bool hasCompletedPolish = false;
    bool hasCompletedWriting = false;
    engine::Ref<engine::GameObject> adLoading;
    engine::Ref<engine::Image> adLoadingBar;
    engine::Ref<engine::Image> fadingLayer;
    int progressBarToolNumber = 0;
    bool turnOffLoading = false;

    engine::Routine Load();
    void SetNewProgressBar(int n);
    void EndProgressBar();
    void ShowBrushToolOptions();
    // Calling it with no argument means false, the non-rewarded choice.
    void OnSelectBrushTool(bool isRewardedTool = false);
    void OnCompleteBrushTool();
    void ShowScrubToolOptions();
    void OnSelectScrubTool(bool isRewardedTool = false);
    void OnCompleteScrubTool();
    void ShowPolishToolOptions();
    void OnSelectPolishTool(bool isRewardedTool = false);
    void OnCompletePolishTool();
    void OnSelectWritingBrushTool(bool isRewardedTool = false);
    void OnCompleteWritingBrushTool();
    void ChangeBoard(int n);
    void OnClickNext();
    // Takes the callback by value, so the caller's own std::function object is left unchanged.
    void ShowAdWithLoading(std::function<void()> actionFunction);
    void ShowAd();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<L3_Board>& t);
};
