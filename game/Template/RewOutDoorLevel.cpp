/*
 * Publishes this component's fields and its two callable methods to the engine's reflection; since
 * the bodies are empty, calling or enabling it leaves all five fields as they were.
 */
#include "game/Template/RewOutDoorLevel.h"

void RewOutDoorLevel::CallRewardedVideoAd() {}
void RewOutDoorLevel::VideoWatches() {}
void RewOutDoorLevel::OnEnable() {}

void RewOutDoorLevel::Reflect(engine::TypeInfo<RewOutDoorLevel>& t) {
    t.Base<engine::Component>();
    t.Field("customEventName", &RewOutDoorLevel::customEventName);
    t.Field("unlockPrefString", &RewOutDoorLevel::unlockPrefString);
    t.Field("targetBtn", &RewOutDoorLevel::targetBtn);
    t.Field("selectedIcon", &RewOutDoorLevel::selectedIcon);
    t.Field("isFree", &RewOutDoorLevel::isFree);
    t.Method("CallRewardedVideoAd", &RewOutDoorLevel::CallRewardedVideoAd);
    // OnEnable is absent from this list and is reached as a virtual override.
    t.Method("VideoWatches", &RewOutDoorLevel::VideoWatches);
}

ENGINE_REGISTER_TYPE(RewOutDoorLevel, "RewOutDoorLevel")
