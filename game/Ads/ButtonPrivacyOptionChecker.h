#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Ads/ButtonPrivacyOption.h"

// Shows the privacy button only where the consent client asks for privacy options.
class ButtonPrivacyOptionChecker : public engine::Component {
public:
    engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    engine::CallbackList _onButtonStatusOn, _onButtonStatusOff;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateStatusButton();

    static void Reflect(engine::TypeInfo<ButtonPrivacyOptionChecker>& t);
};
