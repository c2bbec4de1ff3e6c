/*
 * Makes the data of a bath washing state reachable by name and defines its methods as empty
 * bodies. A call to enter, update or finish the state returns at once with the progress, flags and
 * tool references unchanged. Reflect lists the base class first, then the fields, then the
 * methods, and the macro that follows registers the type under a fixed string.
 */
#include "game/Template/ShowerState_WashBath.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Does not apply the free or rewarded tool setup, so entering leaves both tool sets as the scene
// has them.
void ShowerState_WashBath::OnEnter() {}
void ShowerState_WashBath::OnExit() {}
void ShowerState_WashBath::OnClickFree() {}
// Leaves isRewarded unchanged: if it was false before the click, it is false afterwards, and the
// rewarded tool methods are not called.
void ShowerState_WashBath::OnClickRewarded() {}
void ShowerState_WashBath::EnableRespectiveToolSettings() {}
void ShowerState_WashBath::EnableFreeToolThings() {}
void ShowerState_WashBath::EnableRewardedToolThings() {}
void ShowerState_WashBath::DisableFreeToolThings() {}
void ShowerState_WashBath::DisableRewardedToolThings() {}
void ShowerState_WashBath::AllScratchCardSurfaceCleaned() {}
// Neither compares cleaningProgress with cleaningAmount nor calls AllScratchCardSurfaceCleaned, so
// reaching an amount triggers nothing from here.
void ShowerState_WashBath::Update() {}

void ShowerState_WashBath::Reflect(engine::TypeInfo<ShowerState_WashBath>& t) {
    t.Base<engine::Component>();
    // A member left out of this list still compiles and works in C++, but cannot be found through
    // the table. Adding a field to the class therefore takes a matching entry here if it is to be
    // reflected.
    t.Field("cleaningProgress", &ShowerState_WashBath::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerState_WashBath::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_WashBath::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_WashBath::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_WashBath::rewardedToolAnimator);
    t.Field("freeToolTip", &ShowerState_WashBath::freeToolTip);
    t.Field("rewardedToolTip", &ShowerState_WashBath::rewardedToolTip);
    t.Field("progressBar", &ShowerState_WashBath::progressBar);
    t.Field("freeToolProgressBar", &ShowerState_WashBath::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerState_WashBath::rewardedToolProgressBar);
    // _scratchManager is also listed by the grout and scrub states but not by the water layer
    // state, whose scratch card entries start at scratchCard.
    t.Field("_scratchManager", &ShowerState_WashBath::_scratchManager);
    t.Field("scratchCard", &ShowerState_WashBath::scratchCard);
    t.Field("scratchCardObj", &ShowerState_WashBath::scratchCardObj);
    t.Field("paintDragFree", &ShowerState_WashBath::paintDragFree);
    t.Field("paintDragRewarded", &ShowerState_WashBath::paintDragRewarded);
    t.Field("isRewarded", &ShowerState_WashBath::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_WashBath::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_WashBath::freeToolThings);
    t.Field("toolsPanel", &ShowerState_WashBath::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_WashBath::floatedRewarded);
    t.Field("_customFreeParam", &ShowerState_WashBath::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerState_WashBath::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerState_WashBath::cleaningAmount);
    // The sprites are the fields this table has beyond those it shares with the grout state;
    // unlike the scrub state, it has no start delay entries next to them.
    t.Field("vipeSprite", &ShowerState_WashBath::vipeSprite);
    t.Field("scrubSprite", &ShowerState_WashBath::scrubSprite);
    t.Field("FreeToolTransform", &ShowerState_WashBath::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_WashBath::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_WashBath::delayToStartFollowing);
    t.Method("OnEnter", &ShowerState_WashBath::OnEnter);
    t.Method("OnExit", &ShowerState_WashBath::OnExit);
    t.Method("OnClickFree", &ShowerState_WashBath::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_WashBath::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerState_WashBath::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerState_WashBath::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_WashBath::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_WashBath::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_WashBath::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_WashBath::AllScratchCardSurfaceCleaned);
}

// Changing this string changes the name the type is registered under, even though the C++ code
// that uses the class would still compile.
ENGINE_REGISTER_TYPE(ShowerState_WashBath, "ShowerState_WashBath")
