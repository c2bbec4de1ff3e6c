/*
 * Declares the component that groups the objects of a house level built around five tools: broom,
 * soap, water, window and paint. Each tool has a selection bar, two typed drag components, a
 * ScratchCardManager, an SC_Progress, a reward button and a completion flag. The methods follow
 * the same grouping, with a show, a select and a complete call for each tool. Everything is
 * public, so other code can read or write the state directly, and no accessor guards it.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/Outdoor/L3_BlowerDrag.h"
#include "game/Outdoor/L3_BroomDrag.h"
#include "game/Outdoor/L3_CleaningCloth.h"
#include "game/Outdoor/L3_PaintBrush.h"
#include "game/Outdoor/L3_PaintGun.h"
#include "game/Outdoor/L3_SoapGun.h"
#include "game/Outdoor/L3_SoapPump.h"
#include "game/Outdoor/L3_WaterNozzle.h"
#include "game/Outdoor/L3_WaterPump_Rew.h"
#include "game/Outdoor/L3_Wiper.h"

// A forward declaration is enough for the Ref member below. A source file that uses members of
// ProgressStateController has to include its header, as L3_House.cpp does.
class ProgressStateController;

// L3 house (outdoor levels template): holds its scene data; every operation does nothing.
class L3_House : public engine::Component {
public:
    // The Ref members have no initialiser here, so their starting value is whatever Ref's default
    // constructor gives. Check that a reference has been assigned before using it.
    engine::Ref<FollowCamera2D> _followCamera2D;
    engine::Ref<ProgressStateController> _progressStateController;
    engine::Ref<engine::GameObject> environment;
    engine::Ref<engine::Transform> envZoomLeftPos;
    engine::Ref<engine::Transform> envZoomRightPos;
    engine::Ref<engine::Transform> envZoomWindowPos;
    engine::Ref<engine::GameObject> refToolSelBar;
    engine::Ref<engine::GameObject> broomToolSelBar;
    engine::Ref<engine::GameObject> SoapToolSelBar;
    engine::Ref<engine::GameObject> waterToolSelBar;
    engine::Ref<engine::GameObject> windowToolSelBar;
    engine::Ref<engine::GameObject> paintToolSelBar;
    engine::Ref<engine::GameObject> targetToolBar;
    engine::Ref<engine::GameObject> state_1;
    engine::Ref<engine::GameObject> state_2;
    engine::Ref<engine::GameObject> state_3;
    // The two drag references have different types, so the broom and the blower can't be swapped
    // or kept in one typed list. The other four tools follow the same pattern.
    engine::Ref<L3_BroomDrag> _broomDrag;
    engine::Ref<L3_BlowerDrag> _blowerDrag;
    engine::Ref<Vantrel::ScratchCardManager> _broomTool_SCM;
    engine::Ref<SC_Progress> _broomToolProg;
    engine::Ref<L3_SoapPump> _soapPumpDrag;
    engine::Ref<L3_SoapGun> _soapGunDrag;
    engine::Ref<Vantrel::ScratchCardManager> _soapTool_SCM;
    engine::Ref<SC_Progress> _soapToolProg;
    engine::Ref<engine::GameObject> soapPatchesHolder;
    engine::Ref<L3_WaterNozzle> _waterToolDrag;
    engine::Ref<L3_WaterPump_Rew> _waterPumpToolDrag;
    engine::Ref<Vantrel::ScratchCardManager> _waterTool_SCM;
    engine::Ref<SC_Progress> _waterToolProg;
    engine::Ref<L3_CleaningCloth> _cleaningClothToolDrag;
    engine::Ref<L3_Wiper> _wiperDrag;
    engine::Ref<Vantrel::ScratchCardManager> _windowTool_SCM;
    engine::Ref<SC_Progress> _windowToolProg;
    engine::Ref<engine::GameObject> brokenWindows;
    engine::Ref<L3_PaintBrush> _paintBrushToolDrag;
    engine::Ref<L3_PaintGun> _paintGunToolDrag;
    engine::Ref<Vantrel::ScratchCardManager> _paintTool_SCM;
    engine::Ref<SC_Progress> _paintToolProg;
    engine::Ref<engine::GameObject> roofClean;
    engine::Ref<engine::GameObject> roofOutline;
    engine::Ref<engine::ParticleSystem> magicStarParticles;
    engine::Ref<engine::GameObject> rewBlowerBtn;
    engine::Ref<engine::GameObject> rewSoapGunBtn;
    engine::Ref<engine::GameObject> rewWaterGunBtn;
    engine::Ref<engine::GameObject> rewWiperBtn;
    engine::Ref<engine::GameObject> rewPaintBtn;
    // The only list among the fields, empty until filled. Check size() before indexing with a
    // number such as the one given to ChangeHouse.
    std::vector<engine::Ref<engine::GameObject>> houseForms;
    // The flags are independent bools: the type does not enforce an order, so hasCompletedPaint
    // can be true while hasCompletedBroom is false.
    bool hasCompletedBroom = false;
    bool hasCompletedSoap = false;
    bool hasCompletedWater = false;
    bool hasCompletedWindow = false;
    bool hasCompletedPaint = false;
    engine::Ref<engine::GameObject> adLoading;
    engine::Ref<engine::Image> adLoadingBar;
    engine::Ref<engine::Image> fadingLayer;
    int progressBarToolNumber = 0;
    bool turnOffLoading = false;

    engine::Routine Load();
    void SetNewProgressBar(int n);
    void EndProgressBar();
    void ShowBroomToolOptions();
    // The default lives in this declaration only; repeating it on the definition would not
    // compile. OnSelectBroomTool() is therefore the same call as OnSelectBroomTool(false).
    void OnSelectBroomTool(bool isRewardedTool = false);
    void OnCompleteBroomTool();
    void ShowSoapToolOptions();
    void OnSelectSoapTool(bool isRewardedTool = false);
    void OnCompleteSoapTool();
    void ShowWaterToolOptions();
    void OnSelectWaterTool(bool isRewardedTool = false);
    void OnCompleteWaterTool();
    void OverToWindow();
    engine::Routine FocusWindow();
    void ShowWindowToolOptions();
    void OnSelectWindowTool(bool isRewardedTool = false);
    void OnCompleteWindowTool();
    void FocusOutWindow();
    void ShowPaintToolOptions();
    void OnSelectPaintTool(bool isRewardedTool = false);
    void OnCompletePaintTool();
    void AllStepsCompleted();
    void ChangeHouse(int n);
    void OnClickNext();
    // Takes the callback by value, so the caller may pass a temporary lambda without keeping it
    // alive.
    void ShowAdWithLoading(std::function<void()> actionFunction);
    void ShowAd();

    // Start and OnDestroy are marked override, so the compiler rejects them if the signature in
    // the base class stops matching.
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<L3_House>& t);
};
