/*
 * Listens for EndState while enabled and hides both dusty objects when the payload is state_3; a
 * step that ends while the component is disabled goes unnoticed.
 */
#include "game/Outdoor/L3_Pool.h"

#include "game/GamePlay/StateController/StateName.h"

void L3_Pool::OnEnable() { EventDispatcher::AddListener(EventType::EndState, this, &L3_Pool::OnChangeState); }

void L3_Pool::OnDisable() { EventDispatcher::RemoveListener(EventType::EndState, this, &L3_Pool::OnChangeState); }

void L3_Pool::OnChangeState(EventType, const EventDispatcher::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const StateName* name = std::any_cast<StateName>(&payload);
    if (!name || *name != StateName::state_3) return;
    if (dusty) dusty->SetActive(false);
    if (dustywater) dustywater->SetActive(false);
}

void L3_Pool::Reflect(engine::TypeInfo<L3_Pool>& t) {
    t.Base<engine::Component>();
    t.Field("dusty", &L3_Pool::dusty);
    t.Field("dustywater", &L3_Pool::dustywater);
}

ENGINE_REGISTER_TYPE(L3_Pool, "L3_Pool")
