#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Observer/EventDispatcher.h"

// The pool's scenery: its dusty look goes once the step named state_3 ends.
class L3_Pool : public engine::Component {
public:
    engine::Ref<engine::GameObject> dusty;
    engine::Ref<engine::GameObject> dustywater;

    void OnChangeState(EventType eventType, const EventDispatcher::Payload& payload);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<L3_Pool>& t);
};
