/*
 * Declares the component for a path level with four tools: leaves, mop, grass and polish. Mop,
 * grass and polish each pair two drag components with a ScratchCardManager and an SC_Progress,
 * while leaves uses a holder and a boundary object instead. A separate bar and the ShowPathOptions
 * and ChangePath methods deal with the choice of path. It is laid out like L3_House but shares no
 * base with it beyond engine::Component, so a change to one does not reach the other.
 */
#pragma once
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Outdoor/L3P_BlowerDrag.h"
#include "game/Outdoor/L3P_BroomDrag.h"
#include "game/Outdoor/L3P_CleaningMachine.h"
#include "game/Outdoor/L3P_GrassCutterDrag.h"
#include "game/Outdoor/L3P_GrassMoverDrag.h"
#include "game/Outdoor/L3P_MopDrag.h"
#include "game/Outdoor/L3P_PolishBrush.h"
#include "game/Outdoor/L3P_PolishMachineDrag.h"

// Declared by name only, which keeps this header free of that include; code that uses its members
// needs the full definition.
class ProgressStateController;

// L3 path (outdoor levels template): holds its scene data; every operation does nothing.
class L3_Path : public engine::Component {
public:
    engine::Ref<ProgressStateController> _progressStateController;
    engine::Ref<engine::GameObject> env;
    // The three path variants are separate references, not a list, so code that maps a number to a
    // path has to spell out each case.
    engine::Ref<engine::GameObject> defCleanPath;
    engine::Ref<engine::GameObject> rewPath_1;
    engine::Ref<engine::GameObject> rewPath_2;
    engine::Ref<engine::GameObject> leavesHolder;
    engine::Ref<engine::GameObject> refToolSelBar;
    engine::Ref<engine::GameObject> leavesToolSelBar;
    engine::Ref<engine::GameObject> mopToolSelBar;
    engine::Ref<engine::GameObject> grassToolSelBar;
    engine::Ref<engine::GameObject> polishToolSelBar;
    engine::Ref<engine::GameObject> pathSelBar;
    engine::Ref<engine::GameObject> targetToolBar;
    engine::Ref<engine::GameObject> state_1;
    engine::Ref<engine::GameObject> state_2;
    engine::Ref<engine::GameObject> state_3;
    // These are the L3P_ drag types, distinct from the L3_ types used by L3_House, so a house tool
    // can't be assigned here.
    engine::Ref<L3P_BroomDrag> _broomDrag;
    engine::Ref<L3P_BlowerDrag> _blowerDrag;
    engine::Ref<engine::GameObject> leavesBoundary;
    engine::Ref<L3P_MopDrag> _mopDrag;
    engine::Ref<L3P_CleaningMachine> _cleanMachineDrag;
    engine::Ref<Vantrel::ScratchCardManager> _mopTool_SCM;
    engine::Ref<SC_Progress> _mopToolProg;
    engine::Ref<L3P_GrassCutterDrag> _grassCutterDrag;
    engine::Ref<L3P_GrassMoverDrag> _grassMoverDrag;
    engine::Ref<Vantrel::ScratchCardManager> _grassTool_SCM;
    engine::Ref<SC_Progress> _grassToolProg;
    engine::Ref<L3P_PolishBrush> _polishBrushDrag;
    engine::Ref<L3P_PolishMachineDrag> _polishMachineDrag;
    engine::Ref<Vantrel::ScratchCardManager> _polishTool_SCM;
    engine::Ref<SC_Progress> _polishToolProg;
    engine::Ref<engine::GameObject> rewBlowerBtn;
    engine::Ref<engine::GameObject> rewCleanMachineBtn;
    engine::Ref<engine::GameObject> rewGrassMachineBtn;
    engine::Ref<engine::GameObject> rewPolishBtn;
    // Four flags, one for each tool; the choice of path has no flag of its own.
    bool hasCompletedLeaves = false;
    bool hasCompletedMop = false;
    bool hasCompletedGrass = false;
    bool hasCompletedPolish = false;
    engine::Ref<engine::GameObject> adLoading;
    engine::Ref<engine::Image> adLoadingBar;
    engine::Ref<engine::Image> fadingLayer;
    // Starts at 0 and is a plain int, so the type sets no upper limit tied to the four tools.
    int progressBarToolNumber = 0;
    bool turnOffLoading = false;

    engine::Routine Load();
    void SetNewProgressBar(int n);
    void EndProgressBar();
    void ShowLeavesToolOptions();
    // The argument may be omitted in C++, which means false: OnSelectLeavesTool() equals
    // OnSelectLeavesTool(false).
    void OnSelectLeavesTool(bool isRewardedTool = false);
    void OnCompleteLeavesTool();
    void ShowMopToolOptions();
    void OnSelectMopTool(bool isRewardedTool = false);
    void OnCompleteMopTool();
    void ShowGrassToolOptions();
    void OnSelectGrassTool(bool isRewardedTool = false);
    void OnCompleteGrassTool();
    void ShowPolishToolOptions();
    void OnSelectPolishTool(bool isRewardedTool = false);
    void OnCompletePolishTool();
    void ShowPathOptions();
    void ChangePath(int n);
    void OnClickNext();
    // The callback has no default value, so a caller with nothing to run must pass an empty
    // std::function explicitly.
    void ShowAdWithLoading(std::function<void()> actionFunction);
    void ShowAd();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<L3_Path>& t);
};
