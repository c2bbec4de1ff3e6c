/*
 * Publishes this component's fields and three parameterless methods to the engine's reflection;
 * the bodies are empty, so neither flag nor either icon reference changes through a call made
 * here.
 */
#include "game/Template/RewSkip.h"

void RewSkip::CallRewardedVideoAd() {}
void RewSkip::VideoWatches() {}
void RewSkip::RemoveThisRewarded() {}
void RewSkip::OnEnable() {}

void RewSkip::Reflect(engine::TypeInfo<RewSkip>& t) {
    t.Base<engine::Component>();
    t.Field("customEventName", &RewSkip::customEventName);
    t.Field("targetBtn", &RewSkip::targetBtn);
    t.Field("isAllowToShowRewClick", &RewSkip::isAllowToShowRewClick);
    t.Field("isFree", &RewSkip::isFree);
    t.Field("rewardedIcon", &RewSkip::rewardedIcon);
    t.Field("selectedIcon", &RewSkip::selectedIcon);
    // The compiler checks the member pointer, not the string, so rename both together.
    t.Method("CallRewardedVideoAd", &RewSkip::CallRewardedVideoAd);
    t.Method("VideoWatches", &RewSkip::VideoWatches);
    t.Method("RemoveThisRewarded", &RewSkip::RemoveThisRewarded);
}

ENGINE_REGISTER_TYPE(RewSkip, "RewSkip")
