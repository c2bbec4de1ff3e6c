/*
 * Describes a cleaning state to the engine's reflection system, with more fields than the other
 * shower states: a start delay, a panel flag, two sprites and two further state fields join the
 * usual tool and scratch card data. The lifecycle, click, tool and update methods are empty, so
 * none of these fields is read or written by them. Reflect supplies the names and member pointers,
 * and the registration line ties the result to the class name.
 */
#include "game/Template/ShowerState_ScrubState.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Resets nothing: initialDelayTimer, canCheckProgress and isAlreadyTransitioning keep the values
// they had before the call, also when the state is entered a second time.
void ShowerState_ScrubState::OnEnter() {}
void ShowerState_ScrubState::OnExit() {}
void ShowerState_ScrubState::OnClickFree() {}
void ShowerState_ScrubState::OnClickRewarded() {}
void ShowerState_ScrubState::EnableRespectiveToolSettings() {}
void ShowerState_ScrubState::EnableFreeToolThings() {}
void ShowerState_ScrubState::EnableRewardedToolThings() {}
void ShowerState_ScrubState::DisableFreeToolThings() {}
void ShowerState_ScrubState::DisableRewardedToolThings() {}
// Does not set isAlreadyTransitioning or use stateTransitionDelay, so a call starts no change of
// state.
void ShowerState_ScrubState::AllScratchCardSurfaceCleaned() {}
// Advances no timer: however often it runs, initialDelayTimer and canCheckProgress stay as they
// were. It is also absent from the method list in Reflect.
void ShowerState_ScrubState::Update() {}

// Works on the type, not on an object: the expressions below are pointers to members, so no field
// value is read while the table is filled.
void ShowerState_ScrubState::Reflect(engine::TypeInfo<ShowerState_ScrubState>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ShowerState_ScrubState::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerState_ScrubState::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_ScrubState::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_ScrubState::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_ScrubState::rewardedToolAnimator);
    t.Field("freeToolTip", &ShowerState_ScrubState::freeToolTip);
    t.Field("rewardedToolTip", &ShowerState_ScrubState::rewardedToolTip);
    t.Field("progressBar", &ShowerState_ScrubState::progressBar);
    t.Field("freeToolProgressBar", &ShowerState_ScrubState::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &ShowerState_ScrubState::rewardedToolProgressBar);
    t.Field("_scratchManager", &ShowerState_ScrubState::_scratchManager);
    t.Field("scratchCard", &ShowerState_ScrubState::scratchCard);
    t.Field("scratchCardObj", &ShowerState_ScrubState::scratchCardObj);
    t.Field("paintDragFree", &ShowerState_ScrubState::paintDragFree);
    t.Field("paintDragRewarded", &ShowerState_ScrubState::paintDragRewarded);
    t.Field("isRewarded", &ShowerState_ScrubState::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_ScrubState::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_ScrubState::freeToolThings);
    t.Field("toolsPanel", &ShowerState_ScrubState::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_ScrubState::floatedRewarded);
    t.Field("_customFreeParam", &ShowerState_ScrubState::_customFreeParam);
    t.Field("_customRewardedParam", &ShowerState_ScrubState::_customRewardedParam);
    t.Field("cleaningAmount", &ShowerState_ScrubState::cleaningAmount);
    // These three entries and isAtPanel also occur in the water layer state, but not in the grout
    // or wash bath states. Code that handles the shower states alike cannot count on finding them
    // by name.
    t.Field("initialDelayBeforeChecking", &ShowerState_ScrubState::initialDelayBeforeChecking);
    t.Field("initialDelayTimer", &ShowerState_ScrubState::initialDelayTimer);
    t.Field("canCheckProgress", &ShowerState_ScrubState::canCheckProgress);
    t.Field("isAtPanel", &ShowerState_ScrubState::isAtPanel);
    // The wash bath state publishes its two sprites under the same names, so a change of spelling
    // here would make the two tables differ.
    t.Field("vipeSprite", &ShowerState_ScrubState::vipeSprite);
    t.Field("scrubSprite", &ShowerState_ScrubState::scrubSprite);
    // No method body in this file chooses between BleachState and SoapState; the table just makes
    // both reachable by name.
    t.Field("BleachState", &ShowerState_ScrubState::BleachState);
    t.Field("SoapState", &ShowerState_ScrubState::SoapState);
    t.Field("FreeToolTransform", &ShowerState_ScrubState::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_ScrubState::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_ScrubState::delayToStartFollowing);
    t.Method("OnEnter", &ShowerState_ScrubState::OnEnter);
    t.Method("OnExit", &ShowerState_ScrubState::OnExit);
    t.Method("OnClickFree", &ShowerState_ScrubState::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_ScrubState::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerState_ScrubState::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerState_ScrubState::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_ScrubState::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_ScrubState::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_ScrubState::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_ScrubState::AllScratchCardSurfaceCleaned);
}

// Comes after the definition of Reflect and uses the class name twice, once as a C++ type and once
// as text; the two are kept identical.
ENGINE_REGISTER_TYPE(ShowerState_ScrubState, "ShowerState_ScrubState")
