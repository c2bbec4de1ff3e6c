/*
 * Lets only left-button clicks through to Press, which checks the active and interactable state
 * before raising onClick, so presses made from code meet the same conditions.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Reflect(TypeInfo<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick);
}

ENGINE_REGISTER_TYPE(Button, "Button")

}  // namespace engine
