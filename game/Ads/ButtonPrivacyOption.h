#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// A button that opens the privacy-options form.
class ButtonPrivacyOption : public engine::Component {
public:
    engine::Ref<engine::Button> _btn;

    void Awake() override;
    static void Reflect(engine::TypeInfo<ButtonPrivacyOption>& t);
};
