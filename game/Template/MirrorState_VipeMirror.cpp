/*
 * Publishes a second mirror cleaning state, built on the same pairing of free and rewarded tools
 * as MirrorState_SoapyState. The operations have empty bodies and do not call each other, so a
 * click, a state change or an update leaves the fields as they stood. Reflect is where the work
 * happens: it pairs text names with member pointers for the type table. The two classes share no
 * code through Reflect, so an entry added to one does not appear in the other.
 */
#include "game/Template/MirrorState_VipeMirror.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Entering does not reset isAlreadyTransitioning or cleaningProgress, so values left from an
// earlier visit survive a new one.
void MirrorState_VipeMirror::OnEnter() {}
void MirrorState_VipeMirror::EnableScratchCardSprite() {}
void MirrorState_VipeMirror::OnExit() {}
void MirrorState_VipeMirror::OnClickFree() {}
// Returns without requesting a reward or switching tools; isRewarded and floatedRewarded stay as
// they were.
void MirrorState_VipeMirror::OnClickRewarded() {}
void MirrorState_VipeMirror::EnableRespectiveToolSettings() {}
// The enable and disable pairs do not touch freeToolThings or rewardedToolThings, so calling both
// enables in a row, or a disable first, makes no difference.
void MirrorState_VipeMirror::EnableFreeToolThings() {}
void MirrorState_VipeMirror::EnableRewardedToolThings() {}
void MirrorState_VipeMirror::DisableFreeToolThings() {}
void MirrorState_VipeMirror::DisableRewardedToolThings() {}
// Does not read stateTransitionDelay and schedules nothing, so no later callback follows from this
// call.
void MirrorState_VipeMirror::AllScratchCardSurfaceCleaned() {}
void MirrorState_VipeMirror::Update() {}

void MirrorState_VipeMirror::Reflect(engine::TypeInfo<MirrorState_VipeMirror>& t) {
    // Names Component as the base, as MirrorState_SoapyState does, and not that class, so the
    // members common to both are listed again in full below.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &MirrorState_VipeMirror::cleaningProgress);
    t.Field("stateTransitionDelay", &MirrorState_VipeMirror::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &MirrorState_VipeMirror::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &MirrorState_VipeMirror::freeToolAnimator);
    t.Field("rewardedToolAnimator", &MirrorState_VipeMirror::rewardedToolAnimator);
    t.Field("freeToolTip", &MirrorState_VipeMirror::freeToolTip);
    t.Field("rewardedToolTip", &MirrorState_VipeMirror::rewardedToolTip);
    t.Field("progressBar", &MirrorState_VipeMirror::progressBar);
    t.Field("freeToolProgressBar", &MirrorState_VipeMirror::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &MirrorState_VipeMirror::rewardedToolProgressBar);
    t.Field("scratchCard", &MirrorState_VipeMirror::scratchCard);
    t.Field("scratchCardObj", &MirrorState_VipeMirror::scratchCardObj);
    t.Field("paintDragFree", &MirrorState_VipeMirror::paintDragFree);
    t.Field("paintDragRewarded", &MirrorState_VipeMirror::paintDragRewarded);
    t.Field("isRewarded", &MirrorState_VipeMirror::isRewarded);
    t.Field("rewardedToolThings", &MirrorState_VipeMirror::rewardedToolThings);
    t.Field("freeToolThings", &MirrorState_VipeMirror::freeToolThings);
    t.Field("toolsPanel", &MirrorState_VipeMirror::toolsPanel);
    t.Field("floatedRewarded", &MirrorState_VipeMirror::floatedRewarded);
    t.Field("_customFreeParam", &MirrorState_VipeMirror::_customFreeParam);
    t.Field("_customRewardedParam", &MirrorState_VipeMirror::_customRewardedParam);
    t.Field("FreeToolTransform", &MirrorState_VipeMirror::FreeToolTransform);
    t.Field("RewardedToolTransform", &MirrorState_VipeMirror::RewardedToolTransform);
    t.Field("delayToStartFollowing", &MirrorState_VipeMirror::delayToStartFollowing);
    // Sits after delayToStartFollowing here but before FreeToolTransform in
    // MirrorState_SoapyState, so the two lists do not match position by position; compare them by
    // name.
    t.Field("cleaningAmount", &MirrorState_VipeMirror::cleaningAmount);
    t.Field("ScratchCardSprite", &MirrorState_VipeMirror::ScratchCardSprite);
    t.Field("DummyLayer", &MirrorState_VipeMirror::DummyLayer);
    // The one field entry that MirrorState_SoapyState does not have.
    t.Field("DropsWater", &MirrorState_VipeMirror::DropsWater);
    t.Method("OnEnter", &MirrorState_VipeMirror::OnEnter);
    t.Method("EnableScratchCardSprite", &MirrorState_VipeMirror::EnableScratchCardSprite);
    t.Method("OnExit", &MirrorState_VipeMirror::OnExit);
    t.Method("OnClickFree", &MirrorState_VipeMirror::OnClickFree);
    t.Method("OnClickRewarded", &MirrorState_VipeMirror::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &MirrorState_VipeMirror::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &MirrorState_VipeMirror::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &MirrorState_VipeMirror::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &MirrorState_VipeMirror::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &MirrorState_VipeMirror::DisableRewardedToolThings);
    // Closes a list of eleven methods against twelve in MirrorState_SoapyState, the difference
    // being DelayScratchCardClear. Update has no entry in either list.
    t.Method("AllScratchCardSurfaceCleaned", &MirrorState_VipeMirror::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(MirrorState_VipeMirror, "MirrorState_VipeMirror")
