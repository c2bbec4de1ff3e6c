#pragma once
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/RippleButtonToolGroup.h"
#include "game/GamePlay/StateController/StateName.h"
#include "game/Observer/EventDispatcher.h"

// The shared tool panel: one button group per step name, found once when
// the panel is created (all hidden); while the panel is active a
// ChangeState notice shows the posted step's group and hides the others.
class MyPanel : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<MyPanel>& t);

private:
    void OnChangeState(EventType type, const EventDispatcher::Payload& data);

    std::map<StateName, engine::Ref<RippleButtonToolGroup>> rippleDict;
};
