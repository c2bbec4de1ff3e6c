#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

// A tappable object: the pointer going down on its 2D collider raises
// OnSelect. A box collider is added when the object has none.
class SelectTool : public engine::Component {
public:
    engine::CallbackList OnSelect;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeInfo<SelectTool>& t);
};
