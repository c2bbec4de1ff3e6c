#pragma once
// Base of the UI controls that react to the pointer (Button, Toggle).
//
// A control is interactable when `interactable` is set and every enabled
// CanvasGroup above it (up to one with ignoreParentGroups) is interactable.
// The colour transition writes targetGraphic's tint at once (no fade):
// disabled, pressed (pointer down and inside), highlighted (pointer
// inside) or normal, times colorMultiplier.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeInfo;
class Graphic;

enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;   // kept for scene data; transitions are instant

    static void Reflect(TypeInfo<ColorBlock>& t);
};

class Selectable : public Component {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;   // the object's own graphic when left empty

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    static void Reflect(TypeInfo<Selectable>& t);

protected:
    void ApplyTransition();

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
