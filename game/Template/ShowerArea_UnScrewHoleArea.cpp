/*
 * Describes an unscrewing step to the reflection system and defines its operations as empty
 * functions. Two tween references, nail1 and nail2, sit beside the tool lists and flags, and
 * AllScrewsOpenedCleaned plays neither of them. None of the methods calls another, so a caller
 * that wants the enable and disable steps has to call them itself, and even then the listed
 * objects stay as they are.
 */
#include "game/Template/ShowerArea_UnScrewHoleArea.h"

void ShowerArea_UnScrewHoleArea::OnEnter() {}
// No delay is waited for: stateTransitionDelay is not read and control returns straight away.
void ShowerArea_UnScrewHoleArea::ResetStateAfterDelay() {}
void ShowerArea_UnScrewHoleArea::OnExit() {}
// isRewarded keeps its value in both click handlers; it starts false in the header.
void ShowerArea_UnScrewHoleArea::OnClickFree() {}
void ShowerArea_UnScrewHoleArea::OnClickRewarded() {}
void ShowerArea_UnScrewHoleArea::EnableRespectiveToolSettings() {}
void ShowerArea_UnScrewHoleArea::EnableFreeToolThings() {}
void ShowerArea_UnScrewHoleArea::EnableRewardedToolThings() {}
void ShowerArea_UnScrewHoleArea::DisableFreeToolThings() {}
void ShowerArea_UnScrewHoleArea::DisableRewardedToolThings() {}
void ShowerArea_UnScrewHoleArea::AllScrewsOpenedCleaned() {}

void ShowerArea_UnScrewHoleArea::Reflect(engine::TypeInfo<ShowerArea_UnScrewHoleArea>& t) {
    // The ILevelState base is left out of the table, so Component is the only base recorded there.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &ShowerArea_UnScrewHoleArea::cleaningProgress);
    t.Field("stateTransitionDelay", &ShowerArea_UnScrewHoleArea::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerArea_UnScrewHoleArea::isAlreadyTransitioning);
    t.Field("isRewarded", &ShowerArea_UnScrewHoleArea::isRewarded);
    t.Field("rewardedToolThings", &ShowerArea_UnScrewHoleArea::rewardedToolThings);
    t.Field("freeToolThings", &ShowerArea_UnScrewHoleArea::freeToolThings);
    t.Field("toolsPanel", &ShowerArea_UnScrewHoleArea::toolsPanel);
    t.Field("floatedRewarded", &ShowerArea_UnScrewHoleArea::floatedRewarded);
    // Published as references to TweenAnimation objects; the step itself holds no code that starts
    // or stops them.
    t.Field("nail1", &ShowerArea_UnScrewHoleArea::nail1);
    t.Field("nail2", &ShowerArea_UnScrewHoleArea::nail2);
    t.Method("OnEnter", &ShowerArea_UnScrewHoleArea::OnEnter);
    t.Method("ResetStateAfterDelay", &ShowerArea_UnScrewHoleArea::ResetStateAfterDelay);
    t.Method("OnExit", &ShowerArea_UnScrewHoleArea::OnExit);
    t.Method("OnClickFree", &ShowerArea_UnScrewHoleArea::OnClickFree);
    t.Method("OnClickRewarded", &ShowerArea_UnScrewHoleArea::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &ShowerArea_UnScrewHoleArea::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerArea_UnScrewHoleArea::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerArea_UnScrewHoleArea::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerArea_UnScrewHoleArea::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerArea_UnScrewHoleArea::DisableRewardedToolThings);
    t.Method("AllScrewsOpenedCleaned", &ShowerArea_UnScrewHoleArea::AllScrewsOpenedCleaned);
}

ENGINE_REGISTER_TYPE(ShowerArea_UnScrewHoleArea, "ShowerArea_UnScrewHoleArea")
