/*
 * Declares a component that groups the settings for sliding a tool in and out with the state of
 * that animation.
 */
#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Tool animator 2D (tool set template): holds its scene data; every operation does nothing.
class ToolAnimator2D : public engine::Component {
public:
    // The explicit numbers must match the enum registration in the source file, which repeats Left
    // as 0 and Right as 1.
    enum class Direction { Left = 0, Right = 1 };

    engine::Ref<engine::Transform> centerPoint;
    float offscreenOffset = 0.0f;
    Direction inDirection;
    Direction outDirection;
    float durationIn = 0.0f;
    float durationOut = 0.0f;
    engine::tween::Ease easeIn;
    engine::tween::Ease easeOut;
    engine::Vector3 centerPos;
    // This is the only data member left out of Reflect.
    engine::tween::Handle currentTween;
    bool isAnimating = false;
    bool hasShownOnce = false;
    bool isAllowToHideInitially = false;

    engine::Vector3 GetOffscreenPosition(Direction dir);
    void MoveInstant(engine::Vector3 p);
    void ShowOnce();
    void ForceShow();
    void Hide();
    // An empty optional means no override, which differs from passing 0. ReturnToCenter(0.5f)
    // gives a duration and leaves the ease empty.
    void ReturnToCenter(std::optional<float> customDuration = {}, std::optional<engine::tween::Ease> customEase = {});

    void Awake() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<ToolAnimator2D>& t);
};
