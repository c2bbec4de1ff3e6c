/*
 * Registers a large component whose data comes mostly in free and rewarded versions of the same
 * tool, together with scratch card references and progress values. Its operations have the shape
 * of a state, with OnEnter, OnExit and Update, but their bodies are empty. Calling them in any
 * order therefore leaves the fields unchanged, and the main content is the list of names in
 * Reflect.
 */
#include "game/Template/BathroomSinkState_BleachFoam.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Makes no call to EnableScratchCardSprite or the tool methods below, so entering sets up neither
// tool.
void BathroomSinkState_BleachFoam::OnEnter() {}
void BathroomSinkState_BleachFoam::EnableScratchCardSprite() {}
void BathroomSinkState_BleachFoam::OnExit() {}
void BathroomSinkState_BleachFoam::OnClickFree() {}
// Does not set isRewarded, so a click leaves the choice between the two tools as it was.
void BathroomSinkState_BleachFoam::OnClickRewarded() {}
void BathroomSinkState_BleachFoam::EnableRespectiveToolSettings() {}
// Exists in this class but not in BathroomSinkState_ScrubState, so code meant for both states
// cannot count on it.
void BathroomSinkState_BleachFoam::DelayScratchCardClear() {}
void BathroomSinkState_BleachFoam::EnableFreeToolThings() {}
void BathroomSinkState_BleachFoam::EnableRewardedToolThings() {}
void BathroomSinkState_BleachFoam::DisableFreeToolThings() {}
void BathroomSinkState_BleachFoam::DisableRewardedToolThings() {}
void BathroomSinkState_BleachFoam::AllScratchCardSurfaceCleaned() {}
// Advances no timer: initialDelayTimer and canCheckProgress keep their values from frame to frame.
void BathroomSinkState_BleachFoam::Update() {}

// Lists 35 fields and twelve methods. Of the thirteen operations defined above, Update is the one
// not listed. The entries are pointers to members, which need no object, so this static function
// can describe the type before an instance exists.
void BathroomSinkState_BleachFoam::Reflect(engine::TypeInfo<BathroomSinkState_BleachFoam>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &BathroomSinkState_BleachFoam::cleaningProgress);
    t.Field("stateTransitionDelay", &BathroomSinkState_BleachFoam::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &BathroomSinkState_BleachFoam::isAlreadyTransitioning);
    // First of seven free and rewarded pairs: animators, tips, progress bars, paint drags, things,
    // custom parameters and transforms. A new per-tool setting needs an entry for each side.
    t.Field("freeToolAnimator", &BathroomSinkState_BleachFoam::freeToolAnimator);
    t.Field("rewardedToolAnimator", &BathroomSinkState_BleachFoam::rewardedToolAnimator);
    t.Field("freeToolTip", &BathroomSinkState_BleachFoam::freeToolTip);
    t.Field("rewardedToolTip", &BathroomSinkState_BleachFoam::rewardedToolTip);
    // A third bar entry, separate from the free and rewarded ones that follow, so the three names
    // must not be mixed up.
    t.Field("progressBar", &BathroomSinkState_BleachFoam::progressBar);
    t.Field("freeToolProgressBar", &BathroomSinkState_BleachFoam::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &BathroomSinkState_BleachFoam::rewardedToolProgressBar);
    t.Field("scratchCard", &BathroomSinkState_BleachFoam::scratchCard);
    t.Field("scratchCardObj", &BathroomSinkState_BleachFoam::scratchCardObj);
    t.Field("_scratchCardManager", &BathroomSinkState_BleachFoam::_scratchCardManager);
    // Registered as _scratchCardSpriteRenderer here, while the scrub state has _scratchCardSprite
    // in the same place. Data written for one class does not match the other by name.
    t.Field("_scratchCardSpriteRenderer", &BathroomSinkState_BleachFoam::_scratchCardSpriteRenderer);
    t.Field("paintDragFree", &BathroomSinkState_BleachFoam::paintDragFree);
    t.Field("paintDragRewarded", &BathroomSinkState_BleachFoam::paintDragRewarded);
    // One flag serves both tools, in contrast to the paired entries around it.
    t.Field("isRewarded", &BathroomSinkState_BleachFoam::isRewarded);
    t.Field("rewardedToolThings", &BathroomSinkState_BleachFoam::rewardedToolThings);
    t.Field("freeToolThings", &BathroomSinkState_BleachFoam::freeToolThings);
    t.Field("toolsPanel", &BathroomSinkState_BleachFoam::toolsPanel);
    t.Field("floatedRewarded", &BathroomSinkState_BleachFoam::floatedRewarded);
    t.Field("_customFreeParam", &BathroomSinkState_BleachFoam::_customFreeParam);
    t.Field("_customRewardedParam", &BathroomSinkState_BleachFoam::_customRewardedParam);
    // The bleach and soap sprites have no counterpart in the scrub state, and neither does
    // progressionBarBoostValue further down.
    t.Field("bleachSprite", &BathroomSinkState_BleachFoam::bleachSprite);
    t.Field("soapSprite", &BathroomSinkState_BleachFoam::soapSprite);
    t.Field("cleaningAmount", &BathroomSinkState_BleachFoam::cleaningAmount);
    // Both transform names start with a capital, unlike freeToolTip or freeToolAnimator. The
    // strings repeat that case, so a case-sensitive lookup has to as well.
    t.Field("FreeToolTransform", &BathroomSinkState_BleachFoam::FreeToolTransform);
    t.Field("RewardedToolTransform", &BathroomSinkState_BleachFoam::RewardedToolTransform);
    t.Field("delayToStartFollowing", &BathroomSinkState_BleachFoam::delayToStartFollowing);
    t.Field("initialDelayBeforeChecking", &BathroomSinkState_BleachFoam::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &BathroomSinkState_BleachFoam::initialDelayTimer);
    t.Field("canCheckProgress", &BathroomSinkState_BleachFoam::canCheckProgress);
    t.Field("isAtPanel", &BathroomSinkState_BleachFoam::isAtPanel);
    t.Field("progressionBarBoostValue", &BathroomSinkState_BleachFoam::progressionBarBoostValue);
    // Differs from scratchCard, scratchCardObj and _scratchCardSpriteRenderer, all registered
    // above; the four names stand for four separate members.
    t.Field("ScratchCardSprite", &BathroomSinkState_BleachFoam::ScratchCardSprite);
    // Naming the method is enough while it has no overload; with a second OnEnter, the address
    // might need a cast to select one.
    t.Method("OnEnter", &BathroomSinkState_BleachFoam::OnEnter);
    t.Method("EnableScratchCardSprite", &BathroomSinkState_BleachFoam::EnableScratchCardSprite);
    t.Method("OnExit", &BathroomSinkState_BleachFoam::OnExit);
    t.Method("OnClickFree", &BathroomSinkState_BleachFoam::OnClickFree);
    t.Method("OnClickRewarded", &BathroomSinkState_BleachFoam::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &BathroomSinkState_BleachFoam::EnableRespectiveToolSettings);
    t.Method("DelayScratchCardClear", &BathroomSinkState_BleachFoam::DelayScratchCardClear);
    t.Method("EnableFreeToolThings", &BathroomSinkState_BleachFoam::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &BathroomSinkState_BleachFoam::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &BathroomSinkState_BleachFoam::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &BathroomSinkState_BleachFoam::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &BathroomSinkState_BleachFoam::AllScratchCardSurfaceCleaned);
}

// Class and string are passed separately, so renaming the class does not rename the registered
// type.
ENGINE_REGISTER_TYPE(BathroomSinkState_BleachFoam, "BathroomSinkState_BleachFoam")
