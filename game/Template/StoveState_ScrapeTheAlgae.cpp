/*
 * Implements the algae-scraping stove step with empty operations and publishes its counters,
 * delay, animator and methods by name.
 */
#include "game/Template/StoveState_ScrapeTheAlgae.h"

void StoveState_ScrapeTheAlgae::OnEnter() {}
void StoveState_ScrapeTheAlgae::OnExit() {}
void StoveState_ScrapeTheAlgae::OnAllAlgaeRemoved() {}
void StoveState_ScrapeTheAlgae::IncrementAlgaeRemoveCount() {}
// Returns 0 for every value of algaeScrapperRemoveCount, which it does not read.
int StoveState_ScrapeTheAlgae::GetAlgaeRemoveCount() { return 0; }

void StoveState_ScrapeTheAlgae::Reflect(engine::TypeInfo<StoveState_ScrapeTheAlgae>& t) {
    t.Base<engine::Component>();
    // The key contains Scrapper, unlike the names of the increment and getter methods, so it
    // cannot be derived from them.
    t.Field("algaeScrapperRemoveCount", &StoveState_ScrapeTheAlgae::algaeScrapperRemoveCount);
    t.Field("RequiredAlgaeToRemove", &StoveState_ScrapeTheAlgae::RequiredAlgaeToRemove);
    t.Field("stateTransitionDelay", &StoveState_ScrapeTheAlgae::stateTransitionDelay);
    t.Field("sprayAnimator", &StoveState_ScrapeTheAlgae::sprayAnimator);
    // The getter is absent from this list; the four methods named here all return void.
    t.Method("OnEnter", &StoveState_ScrapeTheAlgae::OnEnter);
    t.Method("OnExit", &StoveState_ScrapeTheAlgae::OnExit);
    t.Method("OnAllAlgaeRemoved", &StoveState_ScrapeTheAlgae::OnAllAlgaeRemoved);
    t.Method("IncrementAlgaeRemoveCount", &StoveState_ScrapeTheAlgae::IncrementAlgaeRemoveCount);
}

ENGINE_REGISTER_TYPE(StoveState_ScrapeTheAlgae, "StoveState_ScrapeTheAlgae")
