/*
 * Publishes a foam step's tools, scratch card objects, sprites and timers by name, with empty
 * bodies for its operations. Free and rewarded tool data are held side by side, and no code here
 * switches between them. The trio of initialDelayBeforeChecking, initialDelayTimer and
 * canCheckProgress is only described to the table: Update does not advance the timer or raise the
 * flag, and AllScratchCardSurfaceCleaned is not reached from it.
 */
#include "game/Template/ShowerState_BleachFoam.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Leaves initialDelayTimer and canCheckProgress untouched, so a second entry starts with the
// values they held after the first.
void ShowerState_BleachFoam::OnEnter() {}
void ShowerState_BleachFoam::OnExit() {}
void ShowerState_BleachFoam::OnClickFree() {}
void ShowerState_BleachFoam::OnClickRewarded() {}
// Does not consult isRewarded or the two custom parameter members, and calls none of the four
// enable and disable methods below.
void ShowerState_BleachFoam::EnableRespectiveToolSettings() {}
// Returns at once; the scratch card is neither cleared nor scheduled for clearing.
void ShowerState_BleachFoam::DelayScratchCardClear() {}
void ShowerState_BleachFoam::EnableFreeToolThings() {}
void ShowerState_BleachFoam::EnableRewardedToolThings() {}
void ShowerState_BleachFoam::DisableFreeToolThings() {}
void ShowerState_BleachFoam::DisableRewardedToolThings() {}
void ShowerState_BleachFoam::AllScratchCardSurfaceCleaned() {}
// Does nothing per frame, so cleaningProgress and initialDelayTimer change only when other code
// writes to them.
void ShowerState_BleachFoam::Update() {}

void ShowerState_BleachFoam::Reflect(engine::TypeInfo<ShowerState_BleachFoam>& t) {
    // The base is a template argument, so it has to be a type the compiler knows at this point.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ShowerState_BleachFoam::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerState_BleachFoam::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_BleachFoam::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_BleachFoam::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_BleachFoam::rewardedToolAnimator);
    t.Field("freeToolTip", &ShowerState_BleachFoam::freeToolTip);
    t.Field("rewardedToolTip", &ShowerState_BleachFoam::rewardedToolTip);
    t.Field("progressBar", &ShowerState_BleachFoam::progressBar);
    t.Field("freeToolProgressBar", &ShowerState_BleachFoam::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerState_BleachFoam::rewardedToolProgressBar);
    t.Field("_scratchManager", &ShowerState_BleachFoam::_scratchManager);
    t.Field("scratchCard", &ShowerState_BleachFoam::scratchCard);
    t.Field("scratchCardObj", &ShowerState_BleachFoam::scratchCardObj);
    t.Field("paintDragFree", &ShowerState_BleachFoam::paintDragFree);
    t.Field("paintDragRewarded", &ShowerState_BleachFoam::paintDragRewarded);
    t.Field("isRewarded", &ShowerState_BleachFoam::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_BleachFoam::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_BleachFoam::freeToolThings);
    t.Field("toolsPanel", &ShowerState_BleachFoam::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_BleachFoam::floatedRewarded);
    t.Field("_customFreeParam", &ShowerState_BleachFoam::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerState_BleachFoam::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerState_BleachFoam::cleaningAmount);
    // This entry and the next two cover independent members: writing true to canCheckProgress, for
    // instance, leaves initialDelayTimer where it was.
    t.Field("initialDelayBeforeChecking", &ShowerState_BleachFoam::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &ShowerState_BleachFoam::initialDelayTimer);
    t.Field("canCheckProgress", &ShowerState_BleachFoam::canCheckProgress);
    t.Field("isAtPanel", &ShowerState_BleachFoam::isAtPanel);
    t.Field("bleachSprite", &ShowerState_BleachFoam::bleachSprite);
    t.Field("foamSprite", &ShowerState_BleachFoam::foamSprite);
    t.Field("_scratchCardSpriteRenderer", &ShowerState_BleachFoam::_scratchCardSpriteRenderer);
    t.Field("FreeToolTransform", &ShowerState_BleachFoam::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_BleachFoam::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_BleachFoam::delayToStartFollowing);
    t.Field("LessDirtySprite", &ShowerState_BleachFoam::LessDirtySprite);
    t.Field("allBgs", &ShowerState_BleachFoam::allBgs);
    // Update is not published as a method, while DelayScratchCardClear has an entry like the click
    // handlers.
    t.Method("OnEnter", &ShowerState_BleachFoam::OnEnter);
    t.Method("OnExit", &ShowerState_BleachFoam::OnExit);
    t.Method("OnClickFree", &ShowerState_BleachFoam::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_BleachFoam::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerState_BleachFoam::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &ShowerState_BleachFoam::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &ShowerState_BleachFoam::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_BleachFoam::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_BleachFoam::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_BleachFoam::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_BleachFoam::AllScratchCardSurfaceCleaned);
}

// The string repeats the class name, yet the compiler does not compare the two; a rename of the
// class leaves it unchanged.
ENGINE_REGISTER_TYPE(ShowerState_BleachFoam, "ShowerState_BleachFoam")
