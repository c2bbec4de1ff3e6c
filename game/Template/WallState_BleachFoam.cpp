/*
 * Supplies a wall cleaning step whose callbacks have empty bodies and whose substance is the
 * reflection table. Reflect names engine::Component as the base, then lists the fields and then
 * the methods, each as a text key with a member pointer. The callbacks neither read nor write the
 * fields, so values such as cleaningProgress and isRewarded change only through code outside these
 * bodies. For the same reason the callbacks can run in any order with the same result.
 */
#include "game/Template/WallState_BleachFoam.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Entering the step doesn't reset cleaningProgress or isAlreadyTransitioning; values left from an
// earlier visit are still there.
void WallState_BleachFoam::OnEnter() {}
void WallState_BleachFoam::EnableScratchCardSprite() {}
void WallState_BleachFoam::OnExit() {}
void WallState_BleachFoam::OnClickFree() {}
void WallState_BleachFoam::OnClickRewarded() {}
void WallState_BleachFoam::EnableRespectiveToolSettings() {}
void WallState_BleachFoam::DelayScratchCardClear() {}
void WallState_BleachFoam::EnableFreeToolThings() {}
void WallState_BleachFoam::EnableRewardedToolThings() {}
void WallState_BleachFoam::DisableFreeToolThings() {}
void WallState_BleachFoam::DisableRewardedToolThings() {}
void WallState_BleachFoam::AllScratchCardSurfaceCleaned() {}
// Does no per-frame work: with cleaningProgress and cleaningAmount both at 5, a frame passes
// without comparing them or starting a transition.
void WallState_BleachFoam::Update() {}

// A member pointer identifies a member of the class and not its current value, so building this
// table reads no component's data.
void WallState_BleachFoam::Reflect(engine::TypeInfo<WallState_BleachFoam>& t) {
    t.Base<engine::Component>();
    // The compiler checks the member pointer but not the text key. Renaming the member breaks the
    // build here, while a mistyped key still compiles, so compare the two by eye after an edit.
    t.Field("cleaningProgress", &WallState_BleachFoam::cleaningProgress);
    t.Field("stateTransitionDelay", &WallState_BleachFoam::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &WallState_BleachFoam::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &WallState_BleachFoam::freeToolAnimator);
    t.Field("rewardedToolAnimator", &WallState_BleachFoam::rewardedToolAnimator);
    t.Field("freeToolTip", &WallState_BleachFoam::freeToolTip);
    t.Field("rewardedToolTip", &WallState_BleachFoam::rewardedToolTip);
    t.Field("progressBar", &WallState_BleachFoam::progressBar);
    t.Field("freeToolProgressBar", &WallState_BleachFoam::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &WallState_BleachFoam::rewardedToolProgressBar);
    t.Field("scratchCard", &WallState_BleachFoam::scratchCard);
    t.Field("scratchCardObj", &WallState_BleachFoam::scratchCardObj);
    t.Field("paintDragFree", &WallState_BleachFoam::paintDragFree);
    t.Field("paintDragRewarded", &WallState_BleachFoam::paintDragRewarded);
    t.Field("isRewarded", &WallState_BleachFoam::isRewarded);
    t.Field("rewardedToolThings", &WallState_BleachFoam::rewardedToolThings);
    t.Field("freeToolThings", &WallState_BleachFoam::freeToolThings);
    t.Field("toolsPanel", &WallState_BleachFoam::toolsPanel);
    t.Field("floatedRewarded", &WallState_BleachFoam::floatedRewarded);
    t.Field("_customFreeParam", &WallState_BleachFoam::_customFreeParam);
    t.Field("_customRewardedParam", &WallState_BleachFoam::_customRewardedParam);
    t.Field("allBgSpriteRenderer", &WallState_BleachFoam::allBgSpriteRenderer);
    t.Field("bleachSprite", &WallState_BleachFoam::bleachSprite);
    t.Field("soapSprite", &WallState_BleachFoam::soapSprite);
    t.Field("cleaningAmount", &WallState_BleachFoam::cleaningAmount);
    t.Field("FreeToolTransform", &WallState_BleachFoam::FreeToolTransform);
    t.Field("RewardedToolTransform", &WallState_BleachFoam::RewardedToolTransform);
    t.Field("delayToStartFollowing", &WallState_BleachFoam::delayToStartFollowing);
    t.Field("DummyLayer", &WallState_BleachFoam::DummyLayer);
    t.Field("ScratchCardSprite", &WallState_BleachFoam::ScratchCardSprite);
    // Update is defined above but has no entry in this list, so it can't be looked up by name
    // through this table.
    t.Method("OnEnter", &WallState_BleachFoam::OnEnter);
    t.Method("EnableScratchCardSprite", &WallState_BleachFoam::EnableScratchCardSprite);
    t.Method("OnExit", &WallState_BleachFoam::OnExit);
    t.Method("OnClickFree", &WallState_BleachFoam::OnClickFree);
    t.Method("OnClickRewarded", &WallState_BleachFoam::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &WallState_BleachFoam::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &WallState_BleachFoam::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &WallState_BleachFoam::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &WallState_BleachFoam::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &WallState_BleachFoam::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &WallState_BleachFoam::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &WallState_BleachFoam::AllScratchCardSurfaceCleaned);
}

// Kept in the .cpp so that it expands in one translation unit; in the header it would expand again
// in each file that includes it.
ENGINE_REGISTER_TYPE(WallState_BleachFoam, "WallState_BleachFoam")
