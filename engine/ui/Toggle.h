#pragma once
// An on/off control. A click flips it; its graphic (the check mark) shows
// while it is on (through the graphic's tint alpha). In a ToggleGroup at
// most one toggle is on, and unless the group allows switching off, the
// one that is on cannot be clicked off.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

enum class ToggleTransition { None = 0, Fade = 1 };

class Toggle : public Selectable {
public:
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(TypeInfo<Toggle>& t);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& on, bool sendCallback = true);
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);

    // Of several toggles on, the first stays on; with switching off not
    // allowed, the first toggle is turned on when none is.
    void Start() override;
    static void Reflect(TypeInfo<ToggleGroup>& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
