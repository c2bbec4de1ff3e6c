#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

// Grows a button while it is held under the pointer, at a steady speed on
// unscaled time.
class ButtonScale : public engine::Component {
public:
    engine::Ref<engine::Transform> _tfTarget;        // own transform when not set
    engine::Vector2 _scaleValue{1.0f, 1.1f};         // normal, pressed
    float _scaleSpeed = 1.0f;                        // scale units a second
    bool _playSound = true;                          // kept for the scene data; not read
    bool _isDown = false;
    engine::tween::Handle _tween;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeInfo<ButtonScale>& t);

private:
    void ScaleTo(float target);
};
