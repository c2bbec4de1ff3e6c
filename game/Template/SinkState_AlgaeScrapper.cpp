/*
 * Publishes an algae removal state's counters, delay, animator and methods for lookup by name; the
 * step methods are empty and the getter returns a constant.
 */
#include "game/Template/SinkState_AlgaeScrapper.h"

void SinkState_AlgaeScrapper::OnEnter() {}
void SinkState_AlgaeScrapper::OnExit() {}
void SinkState_AlgaeScrapper::OnAllAlgaeRemoved() {}
void SinkState_AlgaeScrapper::IncrementAlgaeRemoveCount() {}
// Does not read algaeScrapperRemoveCount: with that field at 4 the result is still 0. The getter
// is not in the method table, while the field is.
int SinkState_AlgaeScrapper::GetAlgaeRemoveCount() { return 0; }

void SinkState_AlgaeScrapper::Reflect(engine::TypeInfo<SinkState_AlgaeScrapper>& t) {
    t.Base<engine::Component>();
    t.Field("algaeScrapperRemoveCount", &SinkState_AlgaeScrapper::algaeScrapperRemoveCount);
    t.Field("RequiredAlgaeToRemove", &SinkState_AlgaeScrapper::RequiredAlgaeToRemove);
    t.Field("stateTransitionDelay", &SinkState_AlgaeScrapper::stateTransitionDelay);
    t.Field("sprayAnimator", &SinkState_AlgaeScrapper::sprayAnimator);
    t.Method("OnEnter", &SinkState_AlgaeScrapper::OnEnter);
    t.Method("OnExit", &SinkState_AlgaeScrapper::OnExit);
    t.Method("OnAllAlgaeRemoved", &SinkState_AlgaeScrapper::OnAllAlgaeRemoved);
    t.Method("IncrementAlgaeRemoveCount", &SinkState_AlgaeScrapper::IncrementAlgaeRemoveCount);
}

ENGINE_REGISTER_TYPE(SinkState_AlgaeScrapper, "SinkState_AlgaeScrapper")
