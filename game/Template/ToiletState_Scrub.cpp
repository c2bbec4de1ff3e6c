/*
 * Defines the scrubbing step as a set of callbacks that change nothing, plus one query with a
 * constant answer. Its reflected data covers the free and rewarded tools, a start delay with its
 * timer, and references to several states. No callback connects these fields, so neither the timer
 * nor the progress moves through this code. Reflect exposes the data and most of the methods by
 * name, and the closing macro registers the type.
 */
#include "game/Template/ToiletState_Scrub.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Neither the delay timer nor canCheckProgress is reset on entry, so entering the step a second
// time finds the same values as before.
void ToiletState_Scrub::OnEnter() {}
void ToiletState_Scrub::EnableScratchCardSprite() {}
void ToiletState_Scrub::OnExit() {}
void ToiletState_Scrub::OnClickFree() {}
// The rewarded choice isn't recorded in isRewarded, and EnableRewardedToolThings isn't called as a
// result.
void ToiletState_Scrub::OnClickRewarded() {}
void ToiletState_Scrub::EnableRespectiveToolSettings() {}
void ToiletState_Scrub::EnableFreeToolThings() {}
void ToiletState_Scrub::EnableRewardedToolThings() {}
void ToiletState_Scrub::DisableFreeToolThings() {}
void ToiletState_Scrub::DisableRewardedToolThings() {}
void ToiletState_Scrub::AllScratchCardSurfaceCleaned() {}
// canCheckProgress keeps its value, so calling this doesn't change what a later reader of that
// flag sees.
void ToiletState_Scrub::ForceEnableProgressChecking() {}
// The result is a constant and doesn't come from the delay fields: with initialDelayBeforeChecking
// at 3 and initialDelayTimer at 1, it is still 0.
float ToiletState_Scrub::GetRemainingDelayTime() { return 0.0f; }
// No time is accumulated here, so initialDelayTimer doesn't advance from frame to frame.
void ToiletState_Scrub::Update() {}

// Strings and member pointers are paired by hand; a string that no longer matches its member still
// compiles.
void ToiletState_Scrub::Reflect(engine::TypeInfo<ToiletState_Scrub>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ToiletState_Scrub::cleaningProgress);
    t.Field("stateTransitionDelay", &ToiletState_Scrub::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ToiletState_Scrub::isAlreadyTransitioning);
    // The configured delay, its timer and the resulting flag are three separate entries, so
    // reflection can set them to values that disagree, such as a finished timer with the flag
    // still false.
    t.Field("initialDelayBeforeChecking", &ToiletState_Scrub::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &ToiletState_Scrub::initialDelayTimer);
    t.Field("canCheckProgress", &ToiletState_Scrub::canCheckProgress);
    t.Field("isAtPanel", &ToiletState_Scrub::isAtPanel);
    t.Field("freeToolAnimator", &ToiletState_Scrub::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ToiletState_Scrub::rewardedToolAnimator);
    t.Field("freeToolTip", &ToiletState_Scrub::freeToolTip);
    t.Field("rewardedToolTip", &ToiletState_Scrub::rewardedToolTip);
    t.Field("progressBar", &ToiletState_Scrub::progressBar);
    t.Field("freeToolProgressBar", &ToiletState_Scrub::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ToiletState_Scrub::rewardedToolProgressBar);
    t.Field("scratchCard", &ToiletState_Scrub::scratchCard);
    t.Field("scratchCardObj", &ToiletState_Scrub::scratchCardObj);
    t.Field("paintDragFree", &ToiletState_Scrub::paintDragFree);
    t.Field("paintDragRewarded", &ToiletState_Scrub::paintDragRewarded);
    t.Field("isRewarded", &ToiletState_Scrub::isRewarded);
    t.Field("rewardedToolThings", &ToiletState_Scrub::rewardedToolThings);
    t.Field("freeToolThings", &ToiletState_Scrub::freeToolThings);
    t.Field("toolsPanel", &ToiletState_Scrub::toolsPanel);
    t.Field("floatedRewarded", &ToiletState_Scrub::floatedRewarded);
    // These state references, with otherStates below, are registered by this step but not by the
    // bleach foam or water spray steps.
    t.Field("FreeState", &ToiletState_Scrub::FreeState);
    t.Field("RewardedState", &ToiletState_Scrub::RewardedState);
    t.Field("OriginalState", &ToiletState_Scrub::OriginalState);
    t.Field("otherStates", &ToiletState_Scrub::otherStates);
    t.Field("_customFreeParam", &ToiletState_Scrub::_customFreeParam);
    t.Field("_customRewardedParam", &ToiletState_Scrub::_customRewardedParam);
    t.Field("cleaningAmount", &ToiletState_Scrub::cleaningAmount);
    t.Field("FreeToolTransform", &ToiletState_Scrub::FreeToolTransform);
    t.Field("RewardedToolTransform", &ToiletState_Scrub::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ToiletState_Scrub::delayToStartFollowing);
    t.Field("DummyLayer", &ToiletState_Scrub::DummyLayer);
    t.Field("ScratchCardSprite", &ToiletState_Scrub::ScratchCardSprite);
    // GetRemainingDelayTime and Update are left out of the method entries, so a lookup by name
    // through this table won't find them.
    t.Method("OnEnter", &ToiletState_Scrub::OnEnter);
    t.Method("EnableScratchCardSprite", &ToiletState_Scrub::EnableScratchCardSprite);
    t.Method("OnExit", &ToiletState_Scrub::OnExit);
    t.Method("OnClickFree", &ToiletState_Scrub::OnClickFree);
    t.Method("OnClickRewarded", &ToiletState_Scrub::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ToiletState_Scrub::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ToiletState_Scrub::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ToiletState_Scrub::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ToiletState_Scrub::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ToiletState_Scrub::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ToiletState_Scrub::AllScratchCardSurfaceCleaned);
    t.Method("ForceEnableProgressChecking", &ToiletState_Scrub::ForceEnableProgressChecking);
}

ENGINE_REGISTER_TYPE(ToiletState_Scrub, "ToiletState_Scrub")
