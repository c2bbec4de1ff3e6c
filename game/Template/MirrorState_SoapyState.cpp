/*
 * Publishes the fields and operations of a mirror cleaning state that offers a free and a rewarded
 * tool, and gives each operation an empty body. Control that enters through OnEnter, a click or
 * Update returns at once, without passing to another method of the class. The fields therefore
 * keep whatever values they were given elsewhere, and no call order is needed among the
 * operations. Reflect ties each member to a text name, and the macro at the end registers the
 * class.
 */
#include "game/Template/MirrorState_SoapyState.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void MirrorState_SoapyState::OnEnter() {}
void MirrorState_SoapyState::EnableScratchCardSprite() {}
void MirrorState_SoapyState::OnExit() {}
// Neither click handler writes isRewarded: a flag that was true before OnClickFree is still true
// after it, and OnClickRewarded does not raise one that was false.
void MirrorState_SoapyState::OnClickFree() {}
void MirrorState_SoapyState::OnClickRewarded() {}
// Does not branch on isRewarded, so neither _customFreeParam nor _customRewardedParam is picked.
void MirrorState_SoapyState::EnableRespectiveToolSettings() {}
// Starts no timer or coroutine, so a caller has nothing to wait for or cancel after it returns.
void MirrorState_SoapyState::DelayScratchCardClear() {}
void MirrorState_SoapyState::EnableFreeToolThings() {}
void MirrorState_SoapyState::EnableRewardedToolThings() {}
void MirrorState_SoapyState::DisableFreeToolThings() {}
void MirrorState_SoapyState::DisableRewardedToolThings() {}
// Leaves isAlreadyTransitioning as it was, so a second call has the same effect as the first.
void MirrorState_SoapyState::AllScratchCardSurfaceCleaned() {}
// Runs without reading cleaningProgress or cleaningAmount, and Reflect gives it no method entry,
// unlike the other operations above.
void MirrorState_SoapyState::Update() {}

// The quoted names are plain text beside the member pointers. Renaming a member forces the pointer
// to change but leaves the string as it was, so code that looks a member up by the old name keeps
// working only while the string stays.
void MirrorState_SoapyState::Reflect(engine::TypeInfo<MirrorState_SoapyState>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &MirrorState_SoapyState::cleaningProgress);
    t.Field("stateTransitionDelay", &MirrorState_SoapyState::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &MirrorState_SoapyState::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &MirrorState_SoapyState::freeToolAnimator);
    t.Field("rewardedToolAnimator", &MirrorState_SoapyState::rewardedToolAnimator);
    t.Field("freeToolTip", &MirrorState_SoapyState::freeToolTip);
    t.Field("rewardedToolTip", &MirrorState_SoapyState::rewardedToolTip);
    t.Field("progressBar", &MirrorState_SoapyState::progressBar);
    t.Field("freeToolProgressBar", &MirrorState_SoapyState::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &MirrorState_SoapyState::rewardedToolProgressBar);
    // The card and its object are two separate entries, and nothing here derives one from the
    // other.
    t.Field("scratchCard", &MirrorState_SoapyState::scratchCard);
    t.Field("scratchCardObj", &MirrorState_SoapyState::scratchCardObj);
    t.Field("paintDragFree", &MirrorState_SoapyState::paintDragFree);
    t.Field("paintDragRewarded", &MirrorState_SoapyState::paintDragRewarded);
    t.Field("isRewarded", &MirrorState_SoapyState::isRewarded);
    t.Field("rewardedToolThings", &MirrorState_SoapyState::rewardedToolThings);
    t.Field("freeToolThings", &MirrorState_SoapyState::freeToolThings);
    t.Field("toolsPanel", &MirrorState_SoapyState::toolsPanel);
    t.Field("floatedRewarded", &MirrorState_SoapyState::floatedRewarded);
    t.Field("_customFreeParam", &MirrorState_SoapyState::_customFreeParam);
    t.Field("_customRewardedParam", &MirrorState_SoapyState::_customRewardedParam);
    t.Field("cleaningAmount", &MirrorState_SoapyState::cleaningAmount);
    t.Field("FreeToolTransform", &MirrorState_SoapyState::FreeToolTransform);
    t.Field("RewardedToolTransform", &MirrorState_SoapyState::RewardedToolTransform);
    t.Field("delayToStartFollowing", &MirrorState_SoapyState::delayToStartFollowing);
    t.Field("ScratchCardSprite", &MirrorState_SoapyState::ScratchCardSprite);
    t.Field("DummyLayer", &MirrorState_SoapyState::DummyLayer);
    // These entries take the address of a member by its bare name, so adding an overload of one of
    // them can leave the expression ambiguous until it is cast to one signature.
    t.Method("OnEnter", &MirrorState_SoapyState::OnEnter);
    t.Method("EnableScratchCardSprite", &MirrorState_SoapyState::EnableScratchCardSprite);
    t.Method("OnExit", &MirrorState_SoapyState::OnExit);
    t.Method("OnClickFree", &MirrorState_SoapyState::OnClickFree);
    t.Method("OnClickRewarded", &MirrorState_SoapyState::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &MirrorState_SoapyState::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &MirrorState_SoapyState::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &MirrorState_SoapyState::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &MirrorState_SoapyState::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &MirrorState_SoapyState::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &MirrorState_SoapyState::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &MirrorState_SoapyState::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(MirrorState_SoapyState, "MirrorState_SoapyState")
