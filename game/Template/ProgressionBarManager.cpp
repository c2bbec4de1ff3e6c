/*
 * Registers three references and six methods by name and gives every operation an empty body. None
 * of the calls is passed on to _progressionStateController, so turning the bar on or off here does
 * not reach that component.
 */
#include "game/Template/ProgressionBarManager.h"
#include "game/Template/ProgressStateController.h"

// The index is not read, so a negative or too large value has no effect.
void ProgressionBarManager::SetStartProgressionBarInstanceState(int) {}
void ProgressionBarManager::SetEndProgressionBarInstanceState(int) {}
// Takes an index and an amount, ignores both, and is the one void operation besides Awake that
// Reflect leaves unregistered.
void ProgressionBarManager::SetAmountProgressionBarInstanceState(int, float) {}
void ProgressionBarManager::TurnOnProgressionBar() {}
void ProgressionBarManager::TurnOffProgressionBar() {}
void ProgressionBarManager::EnableProgressionBarClosure() {}
void ProgressionBarManager::ResetCurrentStateFull() {}
void ProgressionBarManager::Awake() {}

void ProgressionBarManager::Reflect(engine::TypeInfo<ProgressionBarManager>& t) {
    t.Base<engine::Component>();
    t.Field("progressionBar", &ProgressionBarManager::progressionBar);
    // The leading underscore is part of the registered name, so data that uses the name must
    // include it.
    t.Field("_progressionStateController", &ProgressionBarManager::_progressionStateController);
    t.Field("ActiveStateFillBg", &ProgressionBarManager::ActiveStateFillBg);
    t.Method("SetStartProgressionBarInstanceState", &ProgressionBarManager::SetStartProgressionBarInstanceState);
    t.Method("SetEndProgressionBarInstanceState", &ProgressionBarManager::SetEndProgressionBarInstanceState);
    t.Method("TurnOnProgressionBar", &ProgressionBarManager::TurnOnProgressionBar);
    t.Method("TurnOffProgressionBar", &ProgressionBarManager::TurnOffProgressionBar);
    t.Method("EnableProgressionBarClosure", &ProgressionBarManager::EnableProgressionBarClosure);
    t.Method("ResetCurrentStateFull", &ProgressionBarManager::ResetCurrentStateFull);
}

ENGINE_REGISTER_TYPE(ProgressionBarManager, "ProgressionBarManager")
