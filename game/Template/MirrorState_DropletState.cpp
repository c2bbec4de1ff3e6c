/*
 * Supplies the bodies of a second mirror cleaning state and describes it to the engine's
 * reflection system. It lists the same 27 field keys and 11 operation keys as
 * MirrorState_DirtyLayerRemove, then adds 13 fields of its own for soap and droplet objects, a
 * start delay, panel and progress bar flags and the scratch card manager. The two classes do not
 * inherit from each other: each names Component as its base, so a change to a common field has to
 * be made in both.
 */
#include "game/Template/MirrorState_DropletState.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Empty, so entering the state does not reset the delay timer, the flags or the progress value.
// They keep whatever they held before the call.
void MirrorState_DropletState::OnEnter() {}
void MirrorState_DropletState::EnableScratchCardSprite() {}
void MirrorState_DropletState::OnExit() {}
void MirrorState_DropletState::OnClickFree() {}
void MirrorState_DropletState::OnClickRewarded() {}
void MirrorState_DropletState::EnableRespectiveToolSettings() {}
void MirrorState_DropletState::EnableFreeToolThings() {}
void MirrorState_DropletState::EnableRewardedToolThings() {}
void MirrorState_DropletState::DisableFreeToolThings() {}
void MirrorState_DropletState::DisableRewardedToolThings() {}
void MirrorState_DropletState::AllScratchCardSurfaceCleaned() {}
// Runs no code per call, so initialDelayTimer and canCheckProgress are not changed here. Reflect
// gives it no entry.
void MirrorState_DropletState::Update() {}

// Each entry binds a key to this class's own member. The pointers are of a different type from
// those in MirrorState_DirtyLayerRemove even where the keys match, so entries cannot be shared
// between the two without a template or a common base.
void MirrorState_DropletState::Reflect(engine::TypeInfo<MirrorState_DropletState>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &MirrorState_DropletState::cleaningProgress);
    t.Field("stateTransitionDelay", &MirrorState_DropletState::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &MirrorState_DropletState::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &MirrorState_DropletState::freeToolAnimator);
    t.Field("rewardedToolAnimator", &MirrorState_DropletState::rewardedToolAnimator);
    t.Field("freeToolTip", &MirrorState_DropletState::freeToolTip);
    t.Field("rewardedToolTip", &MirrorState_DropletState::rewardedToolTip);
    t.Field("progressBar", &MirrorState_DropletState::progressBar);
    t.Field("freeToolProgressBar", &MirrorState_DropletState::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &MirrorState_DropletState::rewardedToolProgressBar);
    // Two independent flags rather than one choice, so the types allow both to be true or both
    // false. The other mirror state has no such pair.
    t.Field("isProgressBarRewardedActive", &MirrorState_DropletState::isProgressBarRewardedActive);
    t.Field("isProgressBarFreeActive", &MirrorState_DropletState::isProgressBarFreeActive);
    t.Field("scratchCard", &MirrorState_DropletState::scratchCard);
    t.Field("scratchCardObj", &MirrorState_DropletState::scratchCardObj);
    // Separate from scratchCard and scratchCardObj above. All three are distinct members with
    // their own keys, so setting one through reflection leaves the others untouched.
    t.Field("_scratchCardManager", &MirrorState_DropletState::_scratchCardManager);
    t.Field("_scratchCardSurfaceSprite", &MirrorState_DropletState::_scratchCardSurfaceSprite);
    t.Field("paintDragFree", &MirrorState_DropletState::paintDragFree);
    t.Field("paintDragRewarded", &MirrorState_DropletState::paintDragRewarded);
    t.Field("isRewarded", &MirrorState_DropletState::isRewarded);
    t.Field("rewardedToolThings", &MirrorState_DropletState::rewardedToolThings);
    t.Field("freeToolThings", &MirrorState_DropletState::freeToolThings);
    t.Field("toolsPanel", &MirrorState_DropletState::toolsPanel);
    t.Field("floatedRewarded", &MirrorState_DropletState::floatedRewarded);
    t.Field("_customFreeParam", &MirrorState_DropletState::_customFreeParam);
    t.Field("_customRewardedParam", &MirrorState_DropletState::_customRewardedParam);
    t.Field("cleaningAmount", &MirrorState_DropletState::cleaningAmount);
    // Soap objects come as a less and a more variant, followed by two sprites. The sprite keys are
    // "SoapySprite" and "LessSoapySprite", so a key built by putting "More" in front of
    // "SoapySprite" finds no entry.
    t.Field("LessSoapyState", &MirrorState_DropletState::LessSoapyState);
    t.Field("MoreSoapyState", &MirrorState_DropletState::MoreSoapyState);
    t.Field("SoapySprite", &MirrorState_DropletState::SoapySprite);
    t.Field("LessSoapySprite", &MirrorState_DropletState::LessSoapySprite);
    // The delay limit and its timer are separate fields, and both are visible to reflection.
    // Setting one does not adjust the other, so code that changes the limit must decide what
    // happens to time already counted.
    t.Field("initialDelayBeforeChecking", &MirrorState_DropletState::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &MirrorState_DropletState::initialDelayTimer);
    t.Field("canCheckProgress", &MirrorState_DropletState::canCheckProgress);
    t.Field("isAtPanel", &MirrorState_DropletState::isAtPanel);
    t.Field("FreeToolTransform", &MirrorState_DropletState::FreeToolTransform);
    t.Field("RewardedToolTransform", &MirrorState_DropletState::RewardedToolTransform);
    t.Field("delayToStartFollowing", &MirrorState_DropletState::delayToStartFollowing);
    // Three layer and sprite entries close the field list. "DropletLayer" is particular to this
    // class, while the two after it also appear in the other mirror state.
    t.Field("DropletLayer", &MirrorState_DropletState::DropletLayer);
    t.Field("ScratchCardSprite", &MirrorState_DropletState::ScratchCardSprite);
    t.Field("DummyLayer", &MirrorState_DropletState::DummyLayer);
    // The same eleven keys as in the other mirror state, so code that calls by name can treat both
    // alike once it has the right type description.
    t.Method("OnEnter", &MirrorState_DropletState::OnEnter);
    t.Method("EnableScratchCardSprite", &MirrorState_DropletState::EnableScratchCardSprite);
    t.Method("OnExit", &MirrorState_DropletState::OnExit);
    t.Method("OnClickFree", &MirrorState_DropletState::OnClickFree);
    t.Method("OnClickRewarded", &MirrorState_DropletState::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &MirrorState_DropletState::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &MirrorState_DropletState::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &MirrorState_DropletState::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &MirrorState_DropletState::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &MirrorState_DropletState::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &MirrorState_DropletState::AllScratchCardSurfaceCleaned);
}

// The registered name has to differ from those of other types for a lookup by text to tell them
// apart. Both mirror states share the "MirrorState_" prefix, so a prefix match is not enough.
ENGINE_REGISTER_TYPE(MirrorState_DropletState, "MirrorState_DropletState")
