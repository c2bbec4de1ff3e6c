/*
 * Reflects the web counter, its required count, the delay and the duster animator, and registers
 * the type. The step's callbacks are empty, and its one query returns a constant.
 */
#include "game/Template/CabinetState_WebDusting.h"

void CabinetState_WebDusting::OnEnter() {}
void CabinetState_WebDusting::OnExit() {}
void CabinetState_WebDusting::AllWebClean() {}
void CabinetState_WebDusting::IncrementWebCleanCount() {}
// Returns 0 without reading webCount, so a component whose webCount is 3 still reports 0. Callers
// that need the stored value have to read the field.
int CabinetState_WebDusting::GetWebCount() { return 0; }

void CabinetState_WebDusting::Reflect(engine::TypeInfo<CabinetState_WebDusting>& t) {
    t.Base<engine::Component>();
    t.Field("webCount", &CabinetState_WebDusting::webCount);
    t.Field("stateTransitionDelay", &CabinetState_WebDusting::stateTransitionDelay);
    t.Field("dusterAnimator", &CabinetState_WebDusting::dusterAnimator);
    t.Field("requiredWebCountToRemove", &CabinetState_WebDusting::requiredWebCountToRemove);
    t.Method("OnEnter", &CabinetState_WebDusting::OnEnter);
    t.Method("OnExit", &CabinetState_WebDusting::OnExit);
    t.Method("AllWebClean", &CabinetState_WebDusting::AllWebClean);
    t.Method("IncrementWebCleanCount", &CabinetState_WebDusting::IncrementWebCleanCount);
}

ENGINE_REGISTER_TYPE(CabinetState_WebDusting, "CabinetState_WebDusting")
