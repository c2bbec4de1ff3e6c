/*
 * Turns pointer events and the interactable state into a tint on the target graphic. The pointer
 * handlers only record two flags, inside and down, and then call ApplyTransition, which works out
 * the colour afresh from those flags, IsInteractable and the ColorBlock. Enabling and LateUpdate
 * go through the same function, so the tint depends on the current state and not on the order of
 * events.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable &&
           ForEachCanvasGroupAbove(transform(), [](const CanvasGroup& g) { return g.interactable; });
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; the lookup is only a fallback.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

// Clears the pointer flags so that a control disabled while hovered or held does not come back
// highlighted or pressed.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.get()) g->tint = Color::white();
}

// `interactable` or a CanvasGroup above can change without a pointer event, so the tint is worked
// out again here.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::ApplyTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    const Color* c = &colors.normalColor;
    // The order sets the priority: disabled beats pressed, and pressed beats highlighted. Dragging
    // out with the button held shows normal, and dragging back in shows pressed again, because
    // pointerDown_ lasts until the release.
    if (!IsInteractable()) c = &colors.disabledColor;
    else if (pointerDown_ && pointerInside_) c = &colors.pressedColor;
    else if (pointerInside_) c = &colors.highlightedColor;
    // Assigned, not multiplied into the old tint, so repeated calls do not accumulate.
    g->tint = *c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void ColorBlock::Reflect(TypeInfo<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("selectedColor", &ColorBlock::selectedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
    t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

// The two pointer flags are left out: they are run-time state.
void Selectable::Reflect(TypeInfo<Selectable>& t) {
    t.Base<Component>();
    t.Field("interactable", &Selectable::interactable);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("targetGraphic", &Selectable::targetGraphic);
}

ENGINE_REGISTER_ENUM(Transition, {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}})
ENGINE_REGISTER_TYPE(ColorBlock, "ColorBlock")
ENGINE_REGISTER_TYPE(Selectable, "Selectable")

}  // namespace engine
