/*
 * Reflects the trash step's counters, delay and animator along with its four operations, and
 * registers the type. All four operations are empty.
 */
#include "game/Template/CabinetState_BasketTrash.h"

void CabinetState_BasketTrash::OnEnter() {}
void CabinetState_BasketTrash::OnExit() {}
void CabinetState_BasketTrash::BasketFill() {}
// Leaves trashCount alone: with a count of 2, it is still 2 after the call, and
// requiredTrashToRemove is not compared.
void CabinetState_BasketTrash::IncrementTrashCount() {}

void CabinetState_BasketTrash::Reflect(engine::TypeInfo<CabinetState_BasketTrash>& t) {
    // Only engine::Component is named as a base, although the class also implements ILevelState.
    t.Base<engine::Component>();
    t.Field("trashCount", &CabinetState_BasketTrash::trashCount);
    t.Field("stateTransitionDelay", &CabinetState_BasketTrash::stateTransitionDelay);
    t.Field("basketAnimator", &CabinetState_BasketTrash::basketAnimator);
    t.Field("requiredTrashToRemove", &CabinetState_BasketTrash::requiredTrashToRemove);
    t.Method("OnEnter", &CabinetState_BasketTrash::OnEnter);
    t.Method("OnExit", &CabinetState_BasketTrash::OnExit);
    t.Method("BasketFill", &CabinetState_BasketTrash::BasketFill);
    t.Method("IncrementTrashCount", &CabinetState_BasketTrash::IncrementTrashCount);
}

ENGINE_REGISTER_TYPE(CabinetState_BasketTrash, "CabinetState_BasketTrash")
