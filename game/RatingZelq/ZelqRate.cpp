/*
 * Spawns the rating popup prefab and asks its RateManager to show itself at once, without the
 * level condition; an unset prefab or one lacking that component is logged and ends the call.
 */
#include "game/RatingZelq/ZelqRate.h"

#include "engine/core/Log.h"
#include "game/RatingZelq/RateManager.h"

void ZelqRate::CallRatePopup() {
    if (!ratePopup) {
        engine::Log::Error(gameObject().name + ": ZelqRate has no ratePopup");
        return;
    }
    // With no canvasTrans the popup is created with a null parent.
    engine::GameObject& popup = engine::Instantiate(ratePopup, canvasTrans ? canvasTrans.get() : nullptr);
    RateManager* rate = popup.GetComponent<RateManager>();
    if (!rate) {
        engine::Log::Error(gameObject().name + ": ZelqRate's ratePopup has no RateManager");
        return;
    }
    rate->ShowPopup(nullptr);
}

void ZelqRate::Reflect(engine::TypeInfo<ZelqRate>& t) {
    t.Base<engine::Component>();
    t.Field("ratePopup", &ZelqRate::ratePopup);
    t.Field("canvasTrans", &ZelqRate::canvasTrans);
    t.Method("CallRatePopup", &ZelqRate::CallRatePopup);
}

ENGINE_REGISTER_TYPE(ZelqRate, "ZelqRate")
