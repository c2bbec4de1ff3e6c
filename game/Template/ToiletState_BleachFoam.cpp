/*
 * Gives one toilet cleaning step its empty callbacks and describes its data to the reflection
 * system. None of the callbacks reads a field, writes one or calls another method, so the values
 * stay as they were loaded or as other code set them. Reflect is the only function here with work
 * in its body: it names the base, then the fields, then the methods. The macro at the end
 * registers the type under its class name.
 */
#include "game/Template/ToiletState_BleachFoam.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ScaleWithTween.h"
#include "game/Template/ToolAnimator2D.h"

// Entering the step leaves the tools, the panel and the scratch card untouched, so callers can't
// rely on it for setup, and OnExit has nothing to undo.
void ToiletState_BleachFoam::OnEnter() {}
void ToiletState_BleachFoam::EnableScratchCardSprite() {}
void ToiletState_BleachFoam::OnExit() {}
void ToiletState_BleachFoam::DisableDummyLayer() {}
// Both click handlers have the same effect, which is none: isRewarded keeps its value and the
// Enable and Disable methods below aren't called.
void ToiletState_BleachFoam::OnClickFree() {}
void ToiletState_BleachFoam::OnClickRewarded() {}
void ToiletState_BleachFoam::EnableRespectiveToolSettings() {}
// No timer or deferred call is started; control returns at once.
void ToiletState_BleachFoam::DelayScratchCardClear() {}
void ToiletState_BleachFoam::EnableFreeToolThings() {}
void ToiletState_BleachFoam::EnableRewardedToolThings() {}
void ToiletState_BleachFoam::DisableFreeToolThings() {}
void ToiletState_BleachFoam::DisableRewardedToolThings() {}
// This neither sets isAlreadyTransitioning nor waits for stateTransitionDelay; with a stored delay
// of 2, the call still returns immediately.
void ToiletState_BleachFoam::AllScratchCardSurfaceCleaned() {}
void ToiletState_BleachFoam::Update() {}

// The compiler checks each member pointer but not the string beside it, so renaming a member means
// changing both by hand.
void ToiletState_BleachFoam::Reflect(engine::TypeInfo<ToiletState_BleachFoam>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ToiletState_BleachFoam::cleaningProgress);
    t.Field("stateTransitionDelay", &ToiletState_BleachFoam::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ToiletState_BleachFoam::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ToiletState_BleachFoam::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ToiletState_BleachFoam::rewardedToolAnimator);
    t.Field("freeToolTip", &ToiletState_BleachFoam::freeToolTip);
    t.Field("rewardedToolTip", &ToiletState_BleachFoam::rewardedToolTip);
    t.Field("progressBar", &ToiletState_BleachFoam::progressBar);
    // Free and rewarded tools are registered as matching pairs, so a field added for one usually
    // needs its partner.
    t.Field("freeToolProgressBar", &ToiletState_BleachFoam::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ToiletState_BleachFoam::rewardedToolProgressBar);
    t.Field("scratchCard", &ToiletState_BleachFoam::scratchCard);
    t.Field("scratchCardObj", &ToiletState_BleachFoam::scratchCardObj);
    t.Field("paintDragFree", &ToiletState_BleachFoam::paintDragFree);
    t.Field("paintDragRewarded", &ToiletState_BleachFoam::paintDragRewarded);
    t.Field("isRewarded", &ToiletState_BleachFoam::isRewarded);
    t.Field("rewardedToolThings", &ToiletState_BleachFoam::rewardedToolThings);
    t.Field("freeToolThings", &ToiletState_BleachFoam::freeToolThings);
    t.Field("toolsPanel", &ToiletState_BleachFoam::toolsPanel);
    t.Field("floatedRewarded", &ToiletState_BleachFoam::floatedRewarded);
    t.Field("_customFreeParam", &ToiletState_BleachFoam::_customFreeParam);
    t.Field("_customRewardedParam", &ToiletState_BleachFoam::_customRewardedParam);
    t.Field("cleaningAmount", &ToiletState_BleachFoam::cleaningAmount);
    t.Field("FreeToolTransform", &ToiletState_BleachFoam::FreeToolTransform);
    t.Field("RewardedToolTransform", &ToiletState_BleachFoam::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ToiletState_BleachFoam::delayToStartFollowing);
    // The scrub and water spray steps have no such entry; water spray registers waterOnFloor in
    // its place.
    t.Field("bleachOnFloor", &ToiletState_BleachFoam::bleachOnFloor);
    t.Field("DummyLayer", &ToiletState_BleachFoam::DummyLayer);
    t.Field("ScratchCardSprite", &ToiletState_BleachFoam::ScratchCardSprite);
    // Update is the one callback defined above that isn't registered by name.
    t.Method("OnEnter", &ToiletState_BleachFoam::OnEnter);
    t.Method("EnableScratchCardSprite", &ToiletState_BleachFoam::EnableScratchCardSprite);
    t.Method("OnExit", &ToiletState_BleachFoam::OnExit);
    t.Method("DisableDummyLayer", &ToiletState_BleachFoam::DisableDummyLayer);
    t.Method("OnClickFree", &ToiletState_BleachFoam::OnClickFree);
    t.Method("OnClickRewarded", &ToiletState_BleachFoam::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ToiletState_BleachFoam::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &ToiletState_BleachFoam::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &ToiletState_BleachFoam::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ToiletState_BleachFoam::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ToiletState_BleachFoam::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ToiletState_BleachFoam::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ToiletState_BleachFoam::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(ToiletState_BleachFoam, "ToiletState_BleachFoam")
