/*
 * Provides the water spray step with callbacks that return at once and a reflection table for its
 * data. The table holds paired settings for a free and a rewarded tool, shared progress and
 * scratch card fields, and a few references to scene content. Since no callback touches these,
 * control never passes from one method to another and call order makes no difference within this
 * code. Registration under the class name comes last.
 */
#include "game/Template/ToiletState_WaterSpray.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ScaleWithTween.h"
#include "game/Template/ToolAnimator2D.h"

// Calling this repeatedly, or without a matching OnExit, gives the same result, because neither
// one changes any state.
void ToiletState_WaterSpray::OnEnter() {}
void ToiletState_WaterSpray::EnableScratchCardSprite() {}
void ToiletState_WaterSpray::OnExit() {}
void ToiletState_WaterSpray::OnClickFree() {}
void ToiletState_WaterSpray::OnClickRewarded() {}
// The custom free and rewarded parameters aren't applied to the scratch card here, whichever way
// isRewarded is set.
void ToiletState_WaterSpray::EnableRespectiveToolSettings() {}
// The four Enable and Disable methods for tool things don't exclude one another: enabling the free
// set doesn't disable the rewarded set.
void ToiletState_WaterSpray::EnableFreeToolThings() {}
void ToiletState_WaterSpray::EnableRewardedToolThings() {}
void ToiletState_WaterSpray::DisableFreeToolThings() {}
void ToiletState_WaterSpray::DisableRewardedToolThings() {}
// No transition starts from here, and isAlreadyTransitioning isn't tested, so a second call is no
// different from the first.
void ToiletState_WaterSpray::AllScratchCardSurfaceCleaned() {}
// The empty body means cleaningProgress isn't sampled and the progress bars aren't refreshed by
// this component each frame.
void ToiletState_WaterSpray::Update() {}

// The table has to be extended by hand: a new member in the class stays unknown to reflection
// until it gets a line here.
void ToiletState_WaterSpray::Reflect(engine::TypeInfo<ToiletState_WaterSpray>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ToiletState_WaterSpray::cleaningProgress);
    t.Field("stateTransitionDelay", &ToiletState_WaterSpray::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ToiletState_WaterSpray::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ToiletState_WaterSpray::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ToiletState_WaterSpray::rewardedToolAnimator);
    t.Field("freeToolTip", &ToiletState_WaterSpray::freeToolTip);
    t.Field("rewardedToolTip", &ToiletState_WaterSpray::rewardedToolTip);
    t.Field("progressBar", &ToiletState_WaterSpray::progressBar);
    // progressBar above is a separate entry from the two tool bars, and no code here copies one of
    // them into it.
    t.Field("freeToolProgressBar", &ToiletState_WaterSpray::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ToiletState_WaterSpray::rewardedToolProgressBar);
    t.Field("scratchCard", &ToiletState_WaterSpray::scratchCard);
    t.Field("scratchCardObj", &ToiletState_WaterSpray::scratchCardObj);
    t.Field("paintDragFree", &ToiletState_WaterSpray::paintDragFree);
    t.Field("paintDragRewarded", &ToiletState_WaterSpray::paintDragRewarded);
    t.Field("isRewarded", &ToiletState_WaterSpray::isRewarded);
    t.Field("rewardedToolThings", &ToiletState_WaterSpray::rewardedToolThings);
    t.Field("freeToolThings", &ToiletState_WaterSpray::freeToolThings);
    t.Field("toolsPanel", &ToiletState_WaterSpray::toolsPanel);
    t.Field("floatedRewarded", &ToiletState_WaterSpray::floatedRewarded);
    t.Field("BG", &ToiletState_WaterSpray::BG);
    t.Field("BG2", &ToiletState_WaterSpray::BG2);
    t.Field("_customFreeParam", &ToiletState_WaterSpray::_customFreeParam);
    t.Field("_customRewardedParam", &ToiletState_WaterSpray::_customRewardedParam);
    t.Field("cleaningAmount", &ToiletState_WaterSpray::cleaningAmount);
    t.Field("FreeToolTransform", &ToiletState_WaterSpray::FreeToolTransform);
    t.Field("RewardedToolTransform", &ToiletState_WaterSpray::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ToiletState_WaterSpray::delayToStartFollowing);
    // This field is specific to the water spray step; the bleach foam table has bleachOnFloor at
    // the same place.
    t.Field("waterOnFloor", &ToiletState_WaterSpray::waterOnFloor);
    t.Field("DummyLayer", &ToiletState_WaterSpray::DummyLayer);
    t.Field("ScratchCardSprite", &ToiletState_WaterSpray::ScratchCardSprite);
    // Entries store the address of the method, so a call by name reaches the same empty body as a
    // direct call. Update has no entry.
    t.Method("OnEnter", &ToiletState_WaterSpray::OnEnter);
    t.Method("EnableScratchCardSprite", &ToiletState_WaterSpray::EnableScratchCardSprite);
    t.Method("OnExit", &ToiletState_WaterSpray::OnExit);
    t.Method("OnClickFree", &ToiletState_WaterSpray::OnClickFree);
    t.Method("OnClickRewarded", &ToiletState_WaterSpray::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ToiletState_WaterSpray::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ToiletState_WaterSpray::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ToiletState_WaterSpray::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ToiletState_WaterSpray::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ToiletState_WaterSpray::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ToiletState_WaterSpray::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(ToiletState_WaterSpray, "ToiletState_WaterSpray")
