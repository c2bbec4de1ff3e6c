/*
 * Reflects the crockery list, its panel and the next button, along with the step's operations, and
 * registers the type. The operations are empty, so entering, leaving or clicking leaves these
 * objects as they are.
 */
#include "game/Template/CabinetState_CrockerySelection.h"

void CabinetState_CrockerySelection::OnEnter() {}
void CabinetState_CrockerySelection::OnExit() {}
void CabinetState_CrockerySelection::OnClickNext() {}
// The index is unnamed and ignored, so no range check against crokeries takes place and any int,
// negative ones included, gives the same result.
void CabinetState_CrockerySelection::OnClickCrokery(int) {}
// Stores nothing, whatever index is passed.
void CabinetState_CrockerySelection::SetCrokeryInPrefs(int) {}

void CabinetState_CrockerySelection::Reflect(engine::TypeInfo<CabinetState_CrockerySelection>& t) {
    t.Base<engine::Component>();
    t.Field("crokeries", &CabinetState_CrockerySelection::crokeries);
    t.Field("CrokeryPanel", &CabinetState_CrockerySelection::CrokeryPanel);
    t.Field("NextButton", &CabinetState_CrockerySelection::NextButton);
    t.Method("OnEnter", &CabinetState_CrockerySelection::OnEnter);
    t.Method("OnExit", &CabinetState_CrockerySelection::OnExit);
    t.Method("OnClickNext", &CabinetState_CrockerySelection::OnClickNext);
    t.Method("OnClickCrokery", &CabinetState_CrockerySelection::OnClickCrokery);
    t.Method("SetCrokeryInPrefs", &CabinetState_CrockerySelection::SetCrokeryInPrefs);
}

ENGINE_REGISTER_TYPE(CabinetState_CrockerySelection, "CabinetState_CrockerySelection")
