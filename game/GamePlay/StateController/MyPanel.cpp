/*
 * Indexes the button groups below the panel by step name, then swaps which one is visible when a
 * ChangeState notice arrives. Awake builds the map that OnChangeState reads. The listener is held
 * only between OnEnable and OnDisable, so a notice posted while the panel is disabled is missed.
 */
#include "game/GamePlay/StateController/MyPanel.h"

#include "engine/core/Log.h"

void MyPanel::Awake() {
    rippleDict.clear();
    for (RippleButtonToolGroup* group : GetComponentsInChildren<RippleButtonToolGroup>(true)) {
        if (rippleDict.contains(group->stateName)) {
            // The first group found keeps the name; a later one with the same name stays out of
            // the map and is only hidden.
            engine::Log::Warning(engine::Format("[MyPanel] Duplicate stateName: {0} found in {1}",
                                                ToString(group->stateName), group->gameObject().name));
        } else {
            rippleDict[group->stateName] = group;
        }
        group->gameObject().SetActive(false);
    }
}

void MyPanel::OnEnable() { EventDispatcher::AddListener(EventType::ChangeState, this, &MyPanel::OnChangeState); }

void MyPanel::OnDisable() { EventDispatcher::RemoveListener(EventType::ChangeState, this, &MyPanel::OnChangeState); }

void MyPanel::OnChangeState(EventType, const EventDispatcher::Payload& data) {
    // A payload of another type gives null here and leaves the visible group alone.
    const StateName* name = std::any_cast<StateName>(&data);
    if (!name) return;
    // Hiding comes before the lookup, so a name without a group leaves the panel empty.
    for (auto& [n, group] : rippleDict)
        if (group) group->gameObject().SetActive(false);
    auto it = rippleDict.find(*name);
    if (it != rippleDict.end() && it->second) it->second->gameObject().SetActive(true);
    else engine::Log::Warning(engine::Format("[MyPanel] No RippleButtonToolGroup found for state: {0}", ToString(*name)));
}

void MyPanel::Reflect(engine::TypeInfo<MyPanel>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(MyPanel, "MyPanel")
