/*
 * Keeps a toggle's value, its check mark and its group in step. Value changes made in code or by a
 * click go through Toggle::Set, which checks the group's rule, stores the value, has the group
 * turn the others off, updates the graphic and raises the event last. Toggles join their group's
 * list on enable and leave it on disable, so the group acts on enabled toggles only.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    bool grouped = g && g->isActiveAndEnabled() && IsActive();
    // The group keeps its one toggle on unless it may be switched off.
    if (grouped && isOn_ && !on && !g->allowSwitchOff) return;
    // An unchanged value ends here, so no event is raised and the group is not told again.
    if (isOn_ == on) return;
    isOn_ = on;
    // isOn_ is already set, so during the others' callbacks both this toggle and any not yet
    // turned off read as on. With notify false the others go off silently too.
    if (on && grouped) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.get()) gr->tint.a = isOn_ ? 1.0f : 0.0f;
}

// An inactive toggle only stores the group; OnEnable registers it later.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = g;
    if (g && IsActive()) {
        g->RegisterToggle(*this);
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

// Lifts allowSwitchOff for the loop, since Set would otherwise refuse to turn off a grouped toggle
// that is on. The loop walks a copy because a callback may enable or disable toggles and so change
// toggles_.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;   // let the others go off
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.get(); t && t != &on) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle& t) { UISystem::Add(toggles_, t); }
void ToggleGroup::UnregisterToggle(Toggle& t) { UISystem::Remove(toggles_, t); }

void ToggleGroup::Start() {
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // Several came on from the scene: the first keeps it.
        bool old = allowSwitchOff;
        allowSwitchOff = true;
        for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
        allowSwitchOff = old;
        return;
    }
    if (allowSwitchOff || !on.empty()) return;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) {
            t->SetIsOn(true);
            // Returning at once also means the loop never resumes over a list that the callback
            // may have changed.
            return;
        }
}

void Toggle::Reflect(TypeInfo<Toggle>& t) {
    t.Base<Selectable>();
    // Bound straight to the member, so a value written this way bypasses Set; OnEnable then brings
    // the graphic into line.
    t.Field("isOn", &Toggle::isOn_);
    t.Field("toggleTransition", &Toggle::toggleTransition);
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group_);
}

void ToggleGroup::Reflect(TypeInfo<ToggleGroup>& t) {
    t.Base<Component>();
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

ENGINE_REGISTER_ENUM(ToggleTransition, {{"None", 0}, {"Fade", 1}})
ENGINE_REGISTER_TYPE(Toggle, "Toggle")
ENGINE_REGISTER_TYPE(ToggleGroup, "ToggleGroup")

}  // namespace engine
