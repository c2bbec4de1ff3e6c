/*
 * Turns cat states into animator triggers and passes the working flag on as an animator bool. The
 * newest instance to wake becomes the shared `controller`, which the grooming steps look up for
 * each use. Both setters do nothing while no animator is set.
 */
#include "game/Cat/CatAnimatorController.h"

void CatAnimatorController::Awake() { controller = this; }

const char* CatAnimatorController::NameOf(CatState state) {
    switch (state) {
        case CatState::Happy: return "Happy";
        case CatState::Sitting: return "Sitting";
        case CatState::None: break;
    }
    return "None";
}

// The trigger's name comes from NameOf, so the animator needs triggers spelled exactly like those
// strings.
void CatAnimatorController::PlayAnimation(CatState state) {
    if (animator) animator->SetTrigger(NameOf(state));
}

void CatAnimatorController::SetCatWorking(bool isWorking) {
    if (animator) animator->SetBool("Working", isWorking);
}

void CatAnimatorController::Reflect(engine::TypeInfo<CatAnimatorController>& t) {
    t.Base<engine::Component>();
    t.Field("animator", &CatAnimatorController::animator);
    t.Method("SetCatWorking", &CatAnimatorController::SetCatWorking);
}

// The enum numbers registered here repeat the header's, with 2 left out; the two lists have to
// change together.
ENGINE_REGISTER_TYPE(CatAnimatorController, "CatAnimatorController")
ENGINE_REGISTER_ENUM(CatAnimatorController::CatState, {{"None", 0}, {"Happy", 1}, {"Sitting", 3}})
