/*
 * Supplies a level step with empty operations for choosing between a free and a rewarded tool, and
 * publishes its state under string names. The two click handlers do not touch isRewarded or call
 * the enable and disable methods, and the two completion methods do not set
 * isAlreadyTransitioning. The header forward-declares ToolAnimator2D, so its own header comes in
 * here for the field that refers to it.
 */
#include "game/Template/ShowerArea_CleanDirt.h"

#include "game/Template/ToolAnimator2D.h"

void ShowerArea_CleanDirt::OnEnter() {}
// Returns void rather than a Routine and reads no delay, so no timed work is pending after the
// call.
void ShowerArea_CleanDirt::ResetStateAfterDelay() {}
void ShowerArea_CleanDirt::OnExit() {}
void ShowerArea_CleanDirt::OnClickFree() {}
void ShowerArea_CleanDirt::OnClickRewarded() {}
void ShowerArea_CleanDirt::EnableRespectiveToolSettings() {}
void ShowerArea_CleanDirt::EnableFreeToolThings() {}
void ShowerArea_CleanDirt::EnableRewardedToolThings() {}
void ShowerArea_CleanDirt::DisableFreeToolThings() {}
void ShowerArea_CleanDirt::DisableRewardedToolThings() {}
void ShowerArea_CleanDirt::AllScratchCardSurfaceCleaned() {}
void ShowerArea_CleanDirt::DirtIsCleaned() {}

void ShowerArea_CleanDirt::Reflect(engine::TypeInfo<ShowerArea_CleanDirt>& t) {
    // ILevelState is not passed here, though OnEnter and OnExit are still published further down
    // as methods of this class.
    t.Base<engine::Component>();
    t.Field("stateTransitionDelay", &ShowerArea_CleanDirt::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerArea_CleanDirt::isAlreadyTransitioning);
    t.Field("rewardedToolAnimator", &ShowerArea_CleanDirt::rewardedToolAnimator);
    t.Field("isRewarded", &ShowerArea_CleanDirt::isRewarded);
    // Both lists are std::vector members and start with no elements, whatever isRewarded holds.
    t.Field("rewardedToolThings", &ShowerArea_CleanDirt::rewardedToolThings);
    t.Field("freeToolThings", &ShowerArea_CleanDirt::freeToolThings);
    t.Field("toolsPanel", &ShowerArea_CleanDirt::toolsPanel);
    t.Field("floatedRewarded", &ShowerArea_CleanDirt::floatedRewarded);
    t.Field("BG", &ShowerArea_CleanDirt::BG);
    t.Method("OnEnter", &ShowerArea_CleanDirt::OnEnter);
    t.Method("ResetStateAfterDelay", &ShowerArea_CleanDirt::ResetStateAfterDelay);
    t.Method("OnExit", &ShowerArea_CleanDirt::OnExit);
    t.Method("OnClickFree", &ShowerArea_CleanDirt::OnClickFree);
    t.Method("OnClickRewarded", &ShowerArea_CleanDirt::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerArea_CleanDirt::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerArea_CleanDirt::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerArea_CleanDirt::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerArea_CleanDirt::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerArea_CleanDirt::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerArea_CleanDirt::AllScratchCardSurfaceCleaned);
    t.Method("DirtIsCleaned", &ShowerArea_CleanDirt::DirtIsCleaned);
}

ENGINE_REGISTER_TYPE(ShowerArea_CleanDirt, "ShowerArea_CleanDirt")
