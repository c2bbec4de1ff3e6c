/*
 * Defines L3_RewItems with empty bodies and exposes its button, two strings and two methods to
 * reflection by name; OnEnable and Start stay out of that table.
 */
#include "game/Template/L3_RewItems.h"

void L3_RewItems::CallRewardedVideoAd() {}
void L3_RewItems::VideoWatches() {}
void L3_RewItems::OnEnable() {}
void L3_RewItems::Start() {}

void L3_RewItems::Reflect(engine::TypeInfo<L3_RewItems>& t) {
    t.Base<engine::Component>();
    t.Field("btn", &L3_RewItems::btn);
    t.Field("customEventName", &L3_RewItems::customEventName);
    t.Field("unlockPrefString", &L3_RewItems::unlockPrefString);
    t.Method("CallRewardedVideoAd", &L3_RewItems::CallRewardedVideoAd);
    t.Method("VideoWatches", &L3_RewItems::VideoWatches);
}

ENGINE_REGISTER_TYPE(L3_RewItems, "L3_RewItems")
