/*
 * Supplies the water state's operations and its reflection table. The operations have empty
 * bodies, so entering, leaving, clicking a tool or updating changes none of the state's fields and
 * calls none of its other methods. The larger part of the code is Reflect, which binds each listed
 * name to a member pointer so that the fields and methods can be reached through TypeInfo. The
 * final macro registers the class itself under a text name.
 */
#include "game/Template/BathroomSinkState_WaterState.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Entering does not reset progress or flags, so a second entry sees the values left by the first
// one.
void BathroomSinkState_WaterState::OnEnter() {}
void BathroomSinkState_WaterState::EnableScratchCardSprite() {}
void BathroomSinkState_WaterState::OnExit() {}
void BathroomSinkState_WaterState::OnClickFree() {}
void BathroomSinkState_WaterState::OnClickRewarded() {}
// Does not consult isRewarded, so the free and rewarded cases take the same path through here.
void BathroomSinkState_WaterState::EnableRespectiveToolSettings() {}
void BathroomSinkState_WaterState::EnableFreeToolThings() {}
void BathroomSinkState_WaterState::EnableRewardedToolThings() {}
void BathroomSinkState_WaterState::DisableFreeToolThings() {}
void BathroomSinkState_WaterState::DisableRewardedToolThings() {}
void BathroomSinkState_WaterState::AllScratchCardSurfaceCleaned() {}
// Does no per-frame work, so the delay and progress fields do not advance from here. Unlike the
// operations above, it has no entry in the method list below.
void BathroomSinkState_WaterState::Update() {}

// The compiler checks the member pointers but not the strings. Renaming a member therefore forces
// an edit to the pointer, while a stale or mistyped string still builds and only changes the name
// used for lookup.
void BathroomSinkState_WaterState::Reflect(engine::TypeInfo<BathroomSinkState_WaterState>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &BathroomSinkState_WaterState::cleaningProgress);
    t.Field("stateTransitionDelay", &BathroomSinkState_WaterState::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &BathroomSinkState_WaterState::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &BathroomSinkState_WaterState::freeToolAnimator);
    t.Field("rewardedToolAnimator", &BathroomSinkState_WaterState::rewardedToolAnimator);
    t.Field("freeToolTip", &BathroomSinkState_WaterState::freeToolTip);
    t.Field("rewardedToolTip", &BathroomSinkState_WaterState::rewardedToolTip);
    t.Field("progressBar", &BathroomSinkState_WaterState::progressBar);
    t.Field("freeToolProgressBar", &BathroomSinkState_WaterState::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &BathroomSinkState_WaterState::rewardedToolProgressBar);
    t.Field("scratchCard", &BathroomSinkState_WaterState::scratchCard);
    t.Field("scratchCardObj", &BathroomSinkState_WaterState::scratchCardObj);
    t.Field("_scratchCardManager", &BathroomSinkState_WaterState::_scratchCardManager);
    // The scrub state spells its comparable member _scratchCardSprite, so a name used with one
    // state cannot be assumed to exist on the other.
    t.Field("_scratchSpriteRenderer", &BathroomSinkState_WaterState::_scratchSpriteRenderer);
    t.Field("paintDragFree", &BathroomSinkState_WaterState::paintDragFree);
    t.Field("paintDragRewarded", &BathroomSinkState_WaterState::paintDragRewarded);
    t.Field("isRewarded", &BathroomSinkState_WaterState::isRewarded);
    t.Field("rewardedToolThings", &BathroomSinkState_WaterState::rewardedToolThings);
    t.Field("freeToolThings", &BathroomSinkState_WaterState::freeToolThings);
    t.Field("toolsPanel", &BathroomSinkState_WaterState::toolsPanel);
    t.Field("floatedRewarded", &BathroomSinkState_WaterState::floatedRewarded);
    t.Field("_customFreeParam", &BathroomSinkState_WaterState::_customFreeParam);
    t.Field("_customRewardedParam", &BathroomSinkState_WaterState::_customRewardedParam);
    t.Field("cleaningAmount", &BathroomSinkState_WaterState::cleaningAmount);
    t.Field("FreeToolTransform", &BathroomSinkState_WaterState::FreeToolTransform);
    t.Field("RewardedToolTransform", &BathroomSinkState_WaterState::RewardedToolTransform);
    t.Field("delayToStartFollowing", &BathroomSinkState_WaterState::delayToStartFollowing);
    // Distinct from _scratchSpriteRenderer above; both keys must stay, since each is bound to its
    // own member.
    t.Field("ScratchCardSprite", &BathroomSinkState_WaterState::ScratchCardSprite);
    t.Field("DummyLayer", &BathroomSinkState_WaterState::DummyLayer);
    // Each name is passed as a plain member-function pointer, which works while the name has a
    // single signature; adding an overload could make the expression ambiguous.
    t.Method("OnEnter", &BathroomSinkState_WaterState::OnEnter);
    t.Method("EnableScratchCardSprite", &BathroomSinkState_WaterState::EnableScratchCardSprite);
    t.Method("OnExit", &BathroomSinkState_WaterState::OnExit);
    t.Method("OnClickFree", &BathroomSinkState_WaterState::OnClickFree);
    t.Method("OnClickRewarded", &BathroomSinkState_WaterState::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &BathroomSinkState_WaterState::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &BathroomSinkState_WaterState::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &BathroomSinkState_WaterState::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &BathroomSinkState_WaterState::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &BathroomSinkState_WaterState::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &BathroomSinkState_WaterState::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(BathroomSinkState_WaterState, "BathroomSinkState_WaterState")
