/*
 * Publishes the data and handlers of a scrubbing step to the reflection system and gives its
 * operations empty bodies. Much of the state comes in parallel halves, one for the free tool and
 * one for the rewarded tool, with isRewarded beside them; no method here reads that flag to pick a
 * half. Likewise no call runs from Update to AllScratchCardSurfaceCleaned or from there to OnExit,
 * so cleaningProgress and isAlreadyTransitioning keep whatever values they were given.
 */
#include "game/Template/ShowerArea_ScrubGroutArea.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Entering resets nothing: values left from an earlier run of the step, cleaningProgress among
// them, are still there afterwards.
void ShowerArea_ScrubGroutArea::OnEnter() {}
void ShowerArea_ScrubGroutArea::ResetStateAfterDelay() {}
void ShowerArea_ScrubGroutArea::OnExit() {}
// Neither click handler selects a tool; isRewarded, toolsPanel and floatedRewarded are the same
// after the call as before.
void ShowerArea_ScrubGroutArea::OnClickFree() {}
void ShowerArea_ScrubGroutArea::OnClickRewarded() {}
void ShowerArea_ScrubGroutArea::EnableRespectiveToolSettings() {}
void ShowerArea_ScrubGroutArea::EnableFreeToolThings() {}
void ShowerArea_ScrubGroutArea::EnableRewardedToolThings() {}
void ShowerArea_ScrubGroutArea::DisableFreeToolThings() {}
void ShowerArea_ScrubGroutArea::DisableRewardedToolThings() {}
void ShowerArea_ScrubGroutArea::AllScratchCardSurfaceCleaned() {}
// Runs no per-frame work, so cleaningProgress is not compared with cleaningAmount here.
void ShowerArea_ScrubGroutArea::Update() {}

void ShowerArea_ScrubGroutArea::Reflect(engine::TypeInfo<ShowerArea_ScrubGroutArea>& t) {
    // Names the base by type instead of by string, so the compiler checks it, in contrast to the
    // names given to Field and Method.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ShowerArea_ScrubGroutArea::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerArea_ScrubGroutArea::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerArea_ScrubGroutArea::isAlreadyTransitioning);
    // Free and rewarded members get separate entries; a setting added for both tools needs two
    // lines in this table.
    t.Field("freeToolAnimator", &ShowerArea_ScrubGroutArea::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerArea_ScrubGroutArea::rewardedToolAnimator);
    t.Field("freeToolTip", &ShowerArea_ScrubGroutArea::freeToolTip);
    t.Field("rewardedToolTip", &ShowerArea_ScrubGroutArea::rewardedToolTip);
    t.Field("progressBar", &ShowerArea_ScrubGroutArea::progressBar);
    t.Field("freeToolProgressBar", &ShowerArea_ScrubGroutArea::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerArea_ScrubGroutArea::rewardedToolProgressBar);
    t.Field("_scratchManager", &ShowerArea_ScrubGroutArea::_scratchManager);
    t.Field("scratchCard", &ShowerArea_ScrubGroutArea::scratchCard);
    t.Field("scratchCardObj", &ShowerArea_ScrubGroutArea::scratchCardObj);
    t.Field("paintDragFree", &ShowerArea_ScrubGroutArea::paintDragFree);
    t.Field("paintDragRewarded", &ShowerArea_ScrubGroutArea::paintDragRewarded);
    t.Field("isRewarded", &ShowerArea_ScrubGroutArea::isRewarded);
    t.Field("rewardedToolThings", &ShowerArea_ScrubGroutArea::rewardedToolThings);
    t.Field("freeToolThings", &ShowerArea_ScrubGroutArea::freeToolThings);
    t.Field("toolsPanel", &ShowerArea_ScrubGroutArea::toolsPanel);
    t.Field("floatedRewarded", &ShowerArea_ScrubGroutArea::floatedRewarded);
    t.Field("_customFreeParam", &ShowerArea_ScrubGroutArea::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerArea_ScrubGroutArea::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerArea_ScrubGroutArea::cleaningAmount);
    t.Field("vipeSprite", &ShowerArea_ScrubGroutArea::vipeSprite);
    t.Field("scrubSprite", &ShowerArea_ScrubGroutArea::scrubSprite);
    t.Field("FreeToolTransform", &ShowerArea_ScrubGroutArea::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerArea_ScrubGroutArea::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerArea_ScrubGroutArea::delayToStartFollowing);
    // Update has no Method entry, while OnEnter and OnExit do.
    t.Method("OnEnter", &ShowerArea_ScrubGroutArea::OnEnter);
    t.Method("ResetStateAfterDelay", &ShowerArea_ScrubGroutArea::ResetStateAfterDelay);
    t.Method("OnExit", &ShowerArea_ScrubGroutArea::OnExit);
    t.Method("OnClickFree", &ShowerArea_ScrubGroutArea::OnClickFree);
    t.Method("OnClickRewarded", &ShowerArea_ScrubGroutArea::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerArea_ScrubGroutArea::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerArea_ScrubGroutArea::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerArea_ScrubGroutArea::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerArea_ScrubGroutArea::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerArea_ScrubGroutArea::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerArea_ScrubGroutArea::AllScratchCardSurfaceCleaned);
}

// Type and string are separate arguments, so the string can stay fixed if the class is renamed.
ENGINE_REGISTER_TYPE(ShowerArea_ScrubGroutArea, "ShowerArea_ScrubGroutArea")
