/*
 * Registers the scrubbing counterpart of the bleach foam component, sharing 31 field names with it
 * and adding three of its own. The operations again look like those of a state, with enter, exit,
 * click and update steps, yet none of them changes a field or calls another. The two classes do
 * not derive from each other, so a change to the shared names has to be made in both.
 */
#include "game/Template/BathroomSinkState_ScrubState.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void BathroomSinkState_ScrubState::OnEnter() {}
void BathroomSinkState_ScrubState::EnableScratchCardSprite() {}
void BathroomSinkState_ScrubState::OnExit() {}
// Does not call EnableFreeToolThings or DisableRewardedToolThings, so a click leaves both sets of
// tool objects as they are.
void BathroomSinkState_ScrubState::OnClickFree() {}
void BathroomSinkState_ScrubState::OnClickRewarded() {}
void BathroomSinkState_ScrubState::EnableRespectiveToolSettings() {}
void BathroomSinkState_ScrubState::EnableFreeToolThings() {}
void BathroomSinkState_ScrubState::EnableRewardedToolThings() {}
void BathroomSinkState_ScrubState::DisableFreeToolThings() {}
void BathroomSinkState_ScrubState::DisableRewardedToolThings() {}
// Starts no transition: isAlreadyTransitioning is not set and stateTransitionDelay is not read.
void BathroomSinkState_ScrubState::AllScratchCardSurfaceCleaned() {}
// Despite the name, canCheckProgress is left as it is; code that needs the flag true has to write
// the field itself.
void BathroomSinkState_ScrubState::ForceEnableProgressChecking() {}
// Does not subtract initialDelayTimer from initialDelayBeforeChecking. With a delay of 2 and a
// timer of 0.5, the result is 0 and not 1.5.
float BathroomSinkState_ScrubState::GetRemainingDelayTime() { return 0.0f; }
void BathroomSinkState_ScrubState::Update() {}

// Lists 34 fields and twelve methods. Of the fourteen operations defined above,
// GetRemainingDelayTime and Update are not listed.
void BathroomSinkState_ScrubState::Reflect(engine::TypeInfo<BathroomSinkState_ScrubState>& t) {
    // The base is engine::Component and not a state type, so OnEnter and OnExit are published
    // through their own entries below.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &BathroomSinkState_ScrubState::cleaningProgress);
    t.Field("stateTransitionDelay", &BathroomSinkState_ScrubState::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &BathroomSinkState_ScrubState::isAlreadyTransitioning);
    // The delay, its timer and the checking flag stand near the top here but near the end in the
    // bleach foam state. Compare the two lists by name, not by position.
    t.Field("initialDelayBeforeChecking", &BathroomSinkState_ScrubState::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &BathroomSinkState_ScrubState::initialDelayTimer);
    t.Field("canCheckProgress", &BathroomSinkState_ScrubState::canCheckProgress);
    t.Field("isAtPanel", &BathroomSinkState_ScrubState::isAtPanel);
    // Starts the free and rewarded pairs, eight in this class: the seven of the bleach foam state
    // plus FreeState and RewardedState.
    t.Field("freeToolAnimator", &BathroomSinkState_ScrubState::freeToolAnimator);
    t.Field("rewardedToolAnimator", &BathroomSinkState_ScrubState::rewardedToolAnimator);
    t.Field("freeToolTip", &BathroomSinkState_ScrubState::freeToolTip);
    t.Field("rewardedToolTip", &BathroomSinkState_ScrubState::rewardedToolTip);
    t.Field("progressBar", &BathroomSinkState_ScrubState::progressBar);
    t.Field("freeToolProgressBar", &BathroomSinkState_ScrubState::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &BathroomSinkState_ScrubState::rewardedToolProgressBar);
    t.Field("scratchCard", &BathroomSinkState_ScrubState::scratchCard);
    t.Field("scratchCardObj", &BathroomSinkState_ScrubState::scratchCardObj);
    t.Field("_scratchCardManager", &BathroomSinkState_ScrubState::_scratchCardManager);
    // Easily confused with ScratchCardSprite, the last field in the list. They are two members,
    // told apart by the underscore and the capital.
    t.Field("_scratchCardSprite", &BathroomSinkState_ScrubState::_scratchCardSprite);
    t.Field("paintDragFree", &BathroomSinkState_ScrubState::paintDragFree);
    t.Field("paintDragRewarded", &BathroomSinkState_ScrubState::paintDragRewarded);
    t.Field("isRewarded", &BathroomSinkState_ScrubState::isRewarded);
    t.Field("rewardedToolThings", &BathroomSinkState_ScrubState::rewardedToolThings);
    t.Field("freeToolThings", &BathroomSinkState_ScrubState::freeToolThings);
    t.Field("toolsPanel", &BathroomSinkState_ScrubState::toolsPanel);
    t.Field("floatedRewarded", &BathroomSinkState_ScrubState::floatedRewarded);
    // FreeState and RewardedState exist in this class but not in the bleach foam state.
    t.Field("FreeState", &BathroomSinkState_ScrubState::FreeState);
    t.Field("RewardedState", &BathroomSinkState_ScrubState::RewardedState);
    t.Field("_customFreeParam", &BathroomSinkState_ScrubState::_customFreeParam);
    t.Field("_customRewardedParam", &BathroomSinkState_ScrubState::_customRewardedParam);
    t.Field("FreeToolTransform", &BathroomSinkState_ScrubState::FreeToolTransform);
    t.Field("RewardedToolTransform", &BathroomSinkState_ScrubState::RewardedToolTransform);
    t.Field("delayToStartFollowing", &BathroomSinkState_ScrubState::delayToStartFollowing);
    // Registered apart from cleaningProgress at the top of the list; no code here derives one from
    // the other.
    t.Field("cleaningAmount", &BathroomSinkState_ScrubState::cleaningAmount);
    t.Field("ScratchCardSprite", &BathroomSinkState_ScrubState::ScratchCardSprite);
    t.Method("OnEnter", &BathroomSinkState_ScrubState::OnEnter);
    t.Method("EnableScratchCardSprite", &BathroomSinkState_ScrubState::EnableScratchCardSprite);
    t.Method("OnExit", &BathroomSinkState_ScrubState::OnExit);
    t.Method("OnClickFree", &BathroomSinkState_ScrubState::OnClickFree);
    t.Method("OnClickRewarded", &BathroomSinkState_ScrubState::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &BathroomSinkState_ScrubState::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &BathroomSinkState_ScrubState::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &BathroomSinkState_ScrubState::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &BathroomSinkState_ScrubState::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &BathroomSinkState_ScrubState::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &BathroomSinkState_ScrubState::AllScratchCardSurfaceCleaned);
    // Takes the place that DelayScratchCardClear has among the methods of the bleach foam state;
    // the other eleven listed methods have the same names in both.
    t.Method("ForceEnableProgressChecking", &BathroomSinkState_ScrubState::ForceEnableProgressChecking);
}

// The string repeats the class name by hand, so the two have to be kept in step whenever either is
// changed.
ENGINE_REGISTER_TYPE(BathroomSinkState_ScrubState, "BathroomSinkState_ScrubState")
