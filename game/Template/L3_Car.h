/*
 * Lays out a car level as references to scene objects and drag tools, plus a few plain values.
 * Soap and water each offer two tools that share one scratch card and one progress component,
 * while polish has one tool with its own pair. The dent, screen and tyre work is described by
 * plain objects and drag links instead. The methods declared below leave all of this state
 * unchanged.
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
#include "game/Outdoor/L3C_BlowerDrag.h"
#include "game/Outdoor/L3C_GlassHammer.h"
#include "game/Outdoor/L3C_PolishMachineDrag.h"
#include "game/Outdoor/L3C_SoapGun.h"
#include "game/Outdoor/L3C_SoapPump.h"
#include "game/Outdoor/L3C_WaterGun.h"
#include "game/Outdoor/L3C_WaterNozzle.h"

// Only these two types are forward-declared; the remaining tool types come from the headers
// included above.
class L3C_Welding;
class ProgressStateController;

// L3 car (outdoor levels template): holds its scene data; every operation does nothing.
class L3_Car : public engine::Component {
public:
    engine::Ref<ProgressStateController> _progressStateController;
    engine::Ref<engine::GameObject> environment;
    engine::Ref<engine::Transform> envZoomLeftPos;
    engine::Ref<engine::Transform> envZoomRightPos;
    engine::Ref<engine::Transform> envZoomDentPos;
    engine::Ref<engine::GameObject> tyreEnv;
    engine::Ref<engine::GameObject> refToolSelBar;
    engine::Ref<engine::GameObject> soapToolSelBar;
    engine::Ref<engine::GameObject> showerToolSelBar;
    engine::Ref<engine::GameObject> tyreSelBar;
    engine::Ref<engine::GameObject> targetToolBar;
    engine::Ref<engine::GameObject> state_1;
    engine::Ref<engine::GameObject> state_2;
    engine::Ref<engine::GameObject> state_3;
    engine::Ref<engine::GameObject> mudLayer;
    // An L3C_BlowerDrag, a different type from the L3B_BlowerDrag that L3_Board holds under the
    // same member name.
    engine::Ref<L3C_BlowerDrag> _blowerDrag;
    engine::Ref<engine::GameObject> leavesHolder;
    engine::Ref<engine::GameObject> leavesBoundary;
    // Pump and gun are alternatives for one step, which is why _soapTool_SCM and _soapToolProg
    // appear once and not per tool.
    engine::Ref<L3C_SoapPump> _soapPumpDrag;
    engine::Ref<L3C_SoapGun> _soapGunDrag;
    engine::Ref<Vantrel::ScratchCardManager> _soapTool_SCM;
    engine::Ref<SC_Progress> _soapToolProg;
    engine::Ref<engine::GameObject> soapPatches;
    engine::Ref<L3C_WaterNozzle> _waterNozzleDrag;
    engine::Ref<L3C_WaterGun> _waterGunDrag;
    // The water step keeps its own manager and progress component, separate from the soap pair, so
    // the two are tracked apart.
    engine::Ref<Vantrel::ScratchCardManager> _waterTool_SCM;
    engine::Ref<SC_Progress> _waterToolProg;
    engine::Ref<L3C_PolishMachineDrag> _polishDrag;
    engine::Ref<Vantrel::ScratchCardManager> _polishTool_SCM;
    engine::Ref<SC_Progress> _polishToolProg;
    engine::Ref<L3C_Welding> _weldingToolDrag;
    engine::Ref<engine::GameObject> dent;
    engine::Ref<L3C_GlassHammer> _glassHammerDrag;
    engine::Ref<engine::GameObject> screenParts;
    engine::Ref<engine::GameObject> fullWindScreen;
    // The punctured tyre has no matching position member; only the simple and rewarded tyres do.
    engine::Ref<engine::GameObject> puncturedTyre;
    engine::Ref<engine::GameObject> simpleTyre;
    engine::Ref<engine::GameObject> rewTyre;
    engine::Ref<engine::Transform> simpleTyrePos;
    engine::Ref<engine::Transform> rewTyrePos;
    engine::Ref<engine::GameObject> rewSoapBtn;
    engine::Ref<engine::GameObject> rewWaterBtn;
    // Empty by default, so an index taken from ChangeCar's argument would have to be checked
    // against its size first.
    std::vector<engine::Ref<engine::GameObject>> carForms;
    // Starts false, and none of the methods sets it.
    bool hasCompletedLeaves = false;
    engine::Ref<engine::GameObject> adLoading;
    engine::Ref<engine::Image> adLoadingBar;
    engine::Ref<engine::Image> fadingLayer;
    // Zero by default, which by itself does not tell an unset number from a chosen 0.
    int progressBarToolNumber = 0;
    bool turnOffLoading = false;

    engine::Routine Load();
    void SetNewProgressBar(int n);
    void EndProgressBar();
    // A call without an argument passes false; the default applies to direct C++ calls only.
    void OnSelectLeavesTool(bool isRewardedTool = false);
    void OnCompleteLeavesTool();
    void ShowSoapToolOptions();
    void OnSelectSoapTool(bool isRewardedTool = false);
    void OnCompleteSoapTool();
    void ShowShowerToolOptions();
    void OnSelectShowerTool(bool isRewardedTool = false);
    void OnCompleteShowerTool();
    void OnSelectPolishTool(bool isRewardedTool = false);
    void OnCompletePolishTool();
    // Takes no rewarded flag, unlike the other select methods in this class.
    void OnSelectDentTool();
    void OnCompleteDent();
    void OnSelectScreenTool(bool isRewardedTool = false);
    void OnCompleteGlassHammer();
    void ShowTyreOptions();
    void OnSelectTyre(bool isRewardedTool = false);
    // Takes the tyre and its position as separate arguments, so the caller must pair them
    // correctly, such as simpleTyre with simpleTyrePos.
    engine::Routine ReplaceTyre(engine::Ref<engine::GameObject> newTyre, engine::Ref<engine::Transform> pos);
    void ChangeCar(int n);
    void OnClickNext();
    // An empty std::function is accepted as an argument; calling one would throw
    // std::bad_function_call, so any body that invokes it needs a check.
    void ShowAdWithLoading(std::function<void()> actionFunction);
    void ShowAd();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<L3_Car>& t);
};
