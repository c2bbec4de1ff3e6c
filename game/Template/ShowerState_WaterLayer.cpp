/*
 * Registers a water layer state for reflection and provides empty bodies for its lifecycle, click,
 * tool and update methods. Since no method writes a field, progress, delay and transition values
 * stay as they were set from elsewhere. The field list follows the pattern of the other shower
 * cleaning states, with a droplet layer added and no scratch manager, so the tables are similar
 * but not interchangeable.
 */
#include "game/Template/ShowerState_WaterLayer.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void ShowerState_WaterLayer::OnEnter() {}
void ShowerState_WaterLayer::OnExit() {}
// The free and rewarded click handlers both return without touching isRewarded, toolsPanel or the
// tool lists, so the order of the two clicks makes no difference.
void ShowerState_WaterLayer::OnClickFree() {}
void ShowerState_WaterLayer::OnClickRewarded() {}
void ShowerState_WaterLayer::EnableRespectiveToolSettings() {}
void ShowerState_WaterLayer::EnableFreeToolThings() {}
void ShowerState_WaterLayer::EnableRewardedToolThings() {}
void ShowerState_WaterLayer::DisableFreeToolThings() {}
void ShowerState_WaterLayer::DisableRewardedToolThings() {}
// Can be called repeatedly with the same result, as it neither checks nor sets
// isAlreadyTransitioning.
void ShowerState_WaterLayer::AllScratchCardSurfaceCleaned() {}
// Leaves canCheckProgress as it is: a state whose flag starts false still has it false after a
// hundred calls. Reflect does not list this method.
void ShowerState_WaterLayer::Update() {}

// The table is handed in by reference and filled in place; nothing is returned, and the caller
// owns it.
void ShowerState_WaterLayer::Reflect(engine::TypeInfo<ShowerState_WaterLayer>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ShowerState_WaterLayer::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerState_WaterLayer::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_WaterLayer::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_WaterLayer::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_WaterLayer::rewardedToolAnimator);
    t.Field("freeToolTip", &ShowerState_WaterLayer::freeToolTip);
    t.Field("rewardedToolTip", &ShowerState_WaterLayer::rewardedToolTip);
    t.Field("progressBar", &ShowerState_WaterLayer::progressBar);
    t.Field("freeToolProgressBar", &ShowerState_WaterLayer::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerState_WaterLayer::rewardedToolProgressBar);
    // The card and its object are separate entries, scratchCard and scratchCardObj, so setting one
    // by name does not set the other.
    t.Field("scratchCard", &ShowerState_WaterLayer::scratchCard);
    t.Field("scratchCardObj", &ShowerState_WaterLayer::scratchCardObj);
    t.Field("paintDragFree", &ShowerState_WaterLayer::paintDragFree);
    t.Field("paintDragRewarded", &ShowerState_WaterLayer::paintDragRewarded);
    t.Field("isRewarded", &ShowerState_WaterLayer::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_WaterLayer::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_WaterLayer::freeToolThings);
    t.Field("toolsPanel", &ShowerState_WaterLayer::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_WaterLayer::floatedRewarded);
    t.Field("_customFreeParam", &ShowerState_WaterLayer::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerState_WaterLayer::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerState_WaterLayer::cleaningAmount);
    // The delay length, the running timer and the flag are three independent entries. Writing a
    // new initialDelayBeforeChecking does not restart initialDelayTimer or clear canCheckProgress.
    t.Field("initialDelayBeforeChecking", &ShowerState_WaterLayer::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &ShowerState_WaterLayer::initialDelayTimer);
    t.Field("canCheckProgress", &ShowerState_WaterLayer::canCheckProgress);
    t.Field("isAtPanel", &ShowerState_WaterLayer::isAtPanel);
    // DropletLayer appears in no other shower state table here, so a lookup of that name has to
    // expect it to be absent from them.
    t.Field("DropletLayer", &ShowerState_WaterLayer::DropletLayer);
    t.Field("FreeToolTransform", &ShowerState_WaterLayer::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_WaterLayer::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_WaterLayer::delayToStartFollowing);
    // These names match those of the grout, scrub and wash bath states one for one, so the same
    // method name can be used across the four.
    t.Method("OnEnter", &ShowerState_WaterLayer::OnEnter);
    t.Method("OnExit", &ShowerState_WaterLayer::OnExit);
    t.Method("OnClickFree", &ShowerState_WaterLayer::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_WaterLayer::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerState_WaterLayer::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerState_WaterLayer::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_WaterLayer::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_WaterLayer::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_WaterLayer::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_WaterLayer::AllScratchCardSurfaceCleaned);
}

// Registration is per class: sharing field names with the other shower states does not register
// them, and each has its own line like this.
ENGINE_REGISTER_TYPE(ShowerState_WaterLayer, "ShowerState_WaterLayer")
