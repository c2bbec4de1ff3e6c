/*
 * Backs a wall spraying step that holds paired free and rewarded tool references, a scratch card
 * with its manager, and background sprites. The event handlers and Update have empty bodies, so
 * the step's data is left as it was by each call. What remains is Reflect, which gives the members
 * text keys after naming the base class, and the registration that ties the class to its own name.
 */
#include "game/Template/WallState_WaterSpray.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void WallState_WaterSpray::OnEnter() {}
void WallState_WaterSpray::OnExit() {}
void WallState_WaterSpray::OnClickFree() {}
// Doesn't enable the rewarded set or disable the free one; the four enable and disable methods
// below aren't called from either click handler.
void WallState_WaterSpray::OnClickRewarded() {}
void WallState_WaterSpray::EnableRespectiveToolSettings() {}
void WallState_WaterSpray::EnableFreeToolThings() {}
void WallState_WaterSpray::EnableRewardedToolThings() {}
void WallState_WaterSpray::DisableFreeToolThings() {}
void WallState_WaterSpray::DisableRewardedToolThings() {}
// Starts no transition, so stateTransitionDelay isn't used and isAlreadyTransitioning keeps its
// value however often this is called.
void WallState_WaterSpray::AllScratchCardSurfaceCleaned() {}
// Frame rate has no influence on this step, because no timer or progress value advances here.
void WallState_WaterSpray::Update() {}

void WallState_WaterSpray::Reflect(engine::TypeInfo<WallState_WaterSpray>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &WallState_WaterSpray::cleaningProgress);
    t.Field("stateTransitionDelay", &WallState_WaterSpray::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &WallState_WaterSpray::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &WallState_WaterSpray::freeToolAnimator);
    t.Field("rewardedToolAnimator", &WallState_WaterSpray::rewardedToolAnimator);
    t.Field("freeToolTip", &WallState_WaterSpray::freeToolTip);
    t.Field("rewardedToolTip", &WallState_WaterSpray::rewardedToolTip);
    t.Field("progressBar", &WallState_WaterSpray::progressBar);
    t.Field("freeToolProgressBar", &WallState_WaterSpray::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &WallState_WaterSpray::rewardedToolProgressBar);
    t.Field("scratchCard", &WallState_WaterSpray::scratchCard);
    t.Field("scratchCardObj", &WallState_WaterSpray::scratchCardObj);
    // The manager is a separate entry from scratchCard and scratchCardObj; filling in one of the
    // three doesn't fill in the others.
    t.Field("_scratchCardManager", &WallState_WaterSpray::_scratchCardManager);
    t.Field("_scratchSpriteRenderer", &WallState_WaterSpray::_scratchSpriteRenderer);
    t.Field("paintDragFree", &WallState_WaterSpray::paintDragFree);
    t.Field("paintDragRewarded", &WallState_WaterSpray::paintDragRewarded);
    t.Field("isRewarded", &WallState_WaterSpray::isRewarded);
    t.Field("rewardedToolThings", &WallState_WaterSpray::rewardedToolThings);
    t.Field("freeToolThings", &WallState_WaterSpray::freeToolThings);
    t.Field("toolsPanel", &WallState_WaterSpray::toolsPanel);
    t.Field("floatedRewarded", &WallState_WaterSpray::floatedRewarded);
    t.Field("BG", &WallState_WaterSpray::BG);
    t.Field("BG2", &WallState_WaterSpray::BG2);
    t.Field("_customFreeParam", &WallState_WaterSpray::_customFreeParam);
    t.Field("_customRewardedParam", &WallState_WaterSpray::_customRewardedParam);
    t.Field("allBgSpriteRenderer", &WallState_WaterSpray::allBgSpriteRenderer);
    t.Field("cleanSprite", &WallState_WaterSpray::cleanSprite);
    // Separate from cleaningProgress, and this table attaches no range or relation to the two
    // numbers.
    t.Field("cleaningAmount", &WallState_WaterSpray::cleaningAmount);
    t.Field("FreeToolTransform", &WallState_WaterSpray::FreeToolTransform);
    t.Field("RewardedToolTransform", &WallState_WaterSpray::RewardedToolTransform);
    t.Field("delayToStartFollowing", &WallState_WaterSpray::delayToStartFollowing);
    // The methods listed from here on take no arguments. A new method with parameters needs a
    // check that the reflection system accepts its signature.
    t.Method("OnEnter", &WallState_WaterSpray::OnEnter);
    t.Method("OnExit", &WallState_WaterSpray::OnExit);
    t.Method("OnClickFree", &WallState_WaterSpray::OnClickFree);
    t.Method("OnClickRewarded", &WallState_WaterSpray::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &WallState_WaterSpray::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &WallState_WaterSpray::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &WallState_WaterSpray::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &WallState_WaterSpray::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &WallState_WaterSpray::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &WallState_WaterSpray::AllScratchCardSurfaceCleaned);
}

// The second argument is a literal, so renaming the class leaves the registered string as it was
// until that is edited too.
ENGINE_REGISTER_TYPE(WallState_WaterSpray, "WallState_WaterSpray")
