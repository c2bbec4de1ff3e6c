/*
 * Reflects the door counter, the transition delay and the progression bar reference, plus four
 * empty operations, and registers the type by name.
 */
#include "game/Template/CabinetState_OpenDoor.h"

void CabinetState_OpenDoor::OnEnter() {}
void CabinetState_OpenDoor::OnExit() {}
void CabinetState_OpenDoor::OnOpenComplete() {}
// Does not touch doorOpenCount, so repeated calls give the same state as none.
void CabinetState_OpenDoor::IncrementDoorOpenCount() {}

void CabinetState_OpenDoor::Reflect(engine::TypeInfo<CabinetState_OpenDoor>& t) {
    t.Base<engine::Component>();
    t.Field("doorOpenCount", &CabinetState_OpenDoor::doorOpenCount);
    t.Field("stateTransitionDelay", &CabinetState_OpenDoor::stateTransitionDelay);
    t.Field("ProgressionBar", &CabinetState_OpenDoor::ProgressionBar);
    // OnEnter is virtual, so a call through this member pointer still dispatches to an override in
    // a derived class.
    t.Method("OnEnter", &CabinetState_OpenDoor::OnEnter);
    t.Method("OnExit", &CabinetState_OpenDoor::OnExit);
    t.Method("OnOpenComplete", &CabinetState_OpenDoor::OnOpenComplete);
    t.Method("IncrementDoorOpenCount", &CabinetState_OpenDoor::IncrementDoorOpenCount);
}

ENGINE_REGISTER_TYPE(CabinetState_OpenDoor, "CabinetState_OpenDoor")
