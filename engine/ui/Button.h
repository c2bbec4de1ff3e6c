#pragma once
// A control that raises onClick when a left-button click (press and
// release on it, without a drag taking the press) reaches it while it is
// active and interactable.
#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    CallbackList onClick;

    void OnPointerClick(PointerEventData& e) override;
    // As a click would: nothing while inactive or not interactable.
    void Press();

    static void Reflect(TypeInfo<Button>& t);
};

}  // namespace engine
