/*
 * Backs a wall scrubbing step with empty event handlers, one constant getter and a reflection
 * table. The table covers progress values, a start delay with its timer, free and rewarded tool
 * references, and links to other states. Since the handlers touch none of these, the fields hold
 * what was loaded or assigned from elsewhere. Control doesn't pass from one method to another
 * here: OnEnter, the click handlers and Update each return at once.
 */
#include "game/Template/WallState_Scrub.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void WallState_Scrub::OnEnter() {}
void WallState_Scrub::OnExit() {}
void WallState_Scrub::OnClickFree() {}
// Neither click handler writes isRewarded, so that flag doesn't tell afterwards which of the two
// ran.
void WallState_Scrub::OnClickRewarded() {}
void WallState_Scrub::EnableRespectiveToolSettings() {}
void WallState_Scrub::DelayScratchCardClear() {}
void WallState_Scrub::EnableFreeToolThings() {}
void WallState_Scrub::EnableRewardedToolThings() {}
void WallState_Scrub::DisableFreeToolThings() {}
void WallState_Scrub::DisableRewardedToolThings() {}
void WallState_Scrub::AllScratchCardSurfaceCleaned() {}
// Leaves canCheckProgress and initialDelayTimer as they are; a caller that needs the flag set must
// write the field itself.
void WallState_Scrub::ForceEnableProgressChecking() {}
// The result doesn't depend on the timer fields: with initialDelayBeforeChecking at 2 and
// initialDelayTimer at 0.5 it is still 0.0f. A caller that waits for zero therefore goes on at
// once.
float WallState_Scrub::GetRemainingDelayTime() { return 0.0f; }
void WallState_Scrub::Update() {}

void WallState_Scrub::Reflect(engine::TypeInfo<WallState_Scrub>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &WallState_Scrub::cleaningProgress);
    t.Field("stateTransitionDelay", &WallState_Scrub::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &WallState_Scrub::isAlreadyTransitioning);
    // The delay and its timer have separate keys, so loading one doesn't set the other.
    t.Field("initialDelayBeforeChecking", &WallState_Scrub::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &WallState_Scrub::initialDelayTimer);
    t.Field("canCheckProgress", &WallState_Scrub::canCheckProgress);
    t.Field("isAtPanel", &WallState_Scrub::isAtPanel);
    t.Field("freeToolAnimator", &WallState_Scrub::freeToolAnimator);
    t.Field("rewardedToolAnimator", &WallState_Scrub::rewardedToolAnimator);
    t.Field("freeToolTip", &WallState_Scrub::freeToolTip);
    t.Field("rewardedToolTip", &WallState_Scrub::rewardedToolTip);
    t.Field("progressBar", &WallState_Scrub::progressBar);
    t.Field("freeToolProgressBar", &WallState_Scrub::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &WallState_Scrub::rewardedToolProgressBar);
    t.Field("scratchCard", &WallState_Scrub::scratchCard);
    t.Field("scratchCardObj", &WallState_Scrub::scratchCardObj);
    t.Field("_scratchCardManager", &WallState_Scrub::_scratchCardManager);
    t.Field("_scratchCardSprite", &WallState_Scrub::_scratchCardSprite);
    t.Field("paintDragFree", &WallState_Scrub::paintDragFree);
    t.Field("paintDragRewarded", &WallState_Scrub::paintDragRewarded);
    t.Field("isRewarded", &WallState_Scrub::isRewarded);
    t.Field("rewardedToolThings", &WallState_Scrub::rewardedToolThings);
    t.Field("freeToolThings", &WallState_Scrub::freeToolThings);
    t.Field("toolsPanel", &WallState_Scrub::toolsPanel);
    t.Field("floatedRewarded", &WallState_Scrub::floatedRewarded);
    t.Field("FreeState", &WallState_Scrub::FreeState);
    t.Field("RewardedState", &WallState_Scrub::RewardedState);
    t.Field("OriginalState", &WallState_Scrub::OriginalState);
    // Nothing here keeps this apart from the three states listed before it; code that walks all of
    // them must allow for the same state turning up twice.
    t.Field("otherStates", &WallState_Scrub::otherStates);
    t.Field("_customFreeParam", &WallState_Scrub::_customFreeParam);
    t.Field("_customRewardedParam", &WallState_Scrub::_customRewardedParam);
    t.Field("allBgSpriteRenderer", &WallState_Scrub::allBgSpriteRenderer);
    t.Field("scrubSprite", &WallState_Scrub::scrubSprite);
    t.Field("FreeToolTransform", &WallState_Scrub::FreeToolTransform);
    t.Field("RewardedToolTransform", &WallState_Scrub::RewardedToolTransform);
    t.Field("delayToStartFollowing", &WallState_Scrub::delayToStartFollowing);
    t.Field("cleaningAmount", &WallState_Scrub::cleaningAmount);
    t.Field("CircularScrub", &WallState_Scrub::CircularScrub);
    t.Field("StraightScrub", &WallState_Scrub::StraightScrub);
    // Method keys are exact and case-sensitive text. After renaming a handler, look for the old
    // name wherever it is used as a string, since the compiler can't find those uses.
    t.Method("OnEnter", &WallState_Scrub::OnEnter);
    t.Method("OnExit", &WallState_Scrub::OnExit);
    t.Method("OnClickFree", &WallState_Scrub::OnClickFree);
    t.Method("OnClickRewarded", &WallState_Scrub::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &WallState_Scrub::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &WallState_Scrub::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &WallState_Scrub::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &WallState_Scrub::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &WallState_Scrub::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &WallState_Scrub::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &WallState_Scrub::AllScratchCardSurfaceCleaned);
    // GetRemainingDelayTime and Update have no entry, so they are reached by C++ calls and not
    // through this list.
    t.Method("ForceEnableProgressChecking", &WallState_Scrub::ForceEnableProgressChecking);
}

ENGINE_REGISTER_TYPE(WallState_Scrub, "WallState_Scrub")
