/*
 * Publishes itself through the static Instance, which PanelRating uses to start a request; a
 * component that wakes later replaces the earlier one.
 */
#include "game/RatingCorvane/InAppReview.h"

#include "engine/core/Log.h"

void InAppReview::Awake() { Instance = this; }

// Runs as a routine on this component, so the caller doesn't wait for the request to end.
void InAppReview::StartRequestReview() { StartRoutine(RequestReview()); }

engine::Routine InAppReview::RequestReview() {
    engine::Log::Info("InAppReview: review requested");
    co_await engine::NextFrame{};
}

void InAppReview::Reflect(engine::TypeInfo<InAppReview>& t) {
    t.Base<engine::Component>();
    t.Method("StartRequestReview", &InAppReview::StartRequestReview);
}

ENGINE_REGISTER_TYPE(InAppReview, "InAppReview")
