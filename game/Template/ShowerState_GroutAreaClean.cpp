/*
 * Exposes a cleaning state's fields and methods to reflection, while the methods themselves have
 * empty bodies. Entering, leaving, clicking or updating therefore has no effect on the progress,
 * tool or scratch card fields. Control does not pass from one method to another either, so a
 * caller that needs several steps has to call each one itself. What matters for other code is the
 * set of names that Reflect puts in the table and the type name registered after it.
 */
#include "game/Template/ShowerState_GroutAreaClean.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void ShowerState_GroutAreaClean::OnEnter() {}
void ShowerState_GroutAreaClean::OnExit() {}
void ShowerState_GroutAreaClean::OnClickFree() {}
void ShowerState_GroutAreaClean::OnClickRewarded() {}
// Does not look at isRewarded and does not forward to the free or rewarded enable methods below;
// each of them runs just when it is called directly.
void ShowerState_GroutAreaClean::EnableRespectiveToolSettings() {}
void ShowerState_GroutAreaClean::EnableFreeToolThings() {}
void ShowerState_GroutAreaClean::EnableRewardedToolThings() {}
void ShowerState_GroutAreaClean::DisableFreeToolThings() {}
void ShowerState_GroutAreaClean::DisableRewardedToolThings() {}
void ShowerState_GroutAreaClean::AllScratchCardSurfaceCleaned() {}
// Has no entry in the method table that Reflect builds, unlike the other methods defined above it.
void ShowerState_GroutAreaClean::Update() {}

void ShowerState_GroutAreaClean::Reflect(engine::TypeInfo<ShowerState_GroutAreaClean>& t) {
    t.Base<engine::Component>();
    // The compiler checks the member pointer but not the string beside it. Renaming a member
    // forces a change to the pointer, while the string can stay behind unnoticed, and a lookup by
    // name follows the string.
    t.Field("cleaningProgress", &ShowerState_GroutAreaClean::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerState_GroutAreaClean::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_GroutAreaClean::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_GroutAreaClean::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_GroutAreaClean::rewardedToolAnimator);
    // Tool data is listed in free and rewarded pairs, here the tips and further down the progress
    // bars, paint drags, parameters and transforms. A new per-tool field needs one entry for each
    // side.
    t.Field("freeToolTip", &ShowerState_GroutAreaClean::freeToolTip);
    t.Field("rewardedToolTip", &ShowerState_GroutAreaClean::rewardedToolTip);
    t.Field("progressBar", &ShowerState_GroutAreaClean::progressBar);
    t.Field("freeToolProgressBar", &ShowerState_GroutAreaClean::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerState_GroutAreaClean::rewardedToolProgressBar);
    t.Field("_scratchManager", &ShowerState_GroutAreaClean::_scratchManager);
    t.Field("scratchCard", &ShowerState_GroutAreaClean::scratchCard);
    t.Field("scratchCardObj", &ShowerState_GroutAreaClean::scratchCardObj);
    t.Field("paintDragFree", &ShowerState_GroutAreaClean::paintDragFree);
    t.Field("paintDragRewarded", &ShowerState_GroutAreaClean::paintDragRewarded);
    t.Field("isRewarded", &ShowerState_GroutAreaClean::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_GroutAreaClean::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_GroutAreaClean::freeToolThings);
    t.Field("toolsPanel", &ShowerState_GroutAreaClean::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_GroutAreaClean::floatedRewarded);
    t.Field("_customFreeParam", &ShowerState_GroutAreaClean::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerState_GroutAreaClean::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerState_GroutAreaClean::cleaningAmount);
    // The field tables of the scrub, wash bath and water layer states have no bathMoveAnimator;
    // the other fields listed here also appear in the scrub and wash bath tables.
    t.Field("bathMoveAnimator", &ShowerState_GroutAreaClean::bathMoveAnimator);
    t.Field("FreeToolTransform", &ShowerState_GroutAreaClean::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_GroutAreaClean::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_GroutAreaClean::delayToStartFollowing);
    // Entries pair a name with a member function pointer and call nothing, so building the table
    // does not enter the state.
    t.Method("OnEnter", &ShowerState_GroutAreaClean::OnEnter);
    t.Method("OnExit", &ShowerState_GroutAreaClean::OnExit);
    t.Method("OnClickFree", &ShowerState_GroutAreaClean::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_GroutAreaClean::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerState_GroutAreaClean::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerState_GroutAreaClean::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_GroutAreaClean::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_GroutAreaClean::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_GroutAreaClean::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_GroutAreaClean::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(ShowerState_GroutAreaClean, "ShowerState_GroutAreaClean")
