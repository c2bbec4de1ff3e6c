#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

// Spawn move UI (effects template): holds its scene data; every operation does nothing.
class SpawnMoveUI : public engine::Component {
public:
    engine::Vector2 offset;
    float animationDuration = 0.0f;
    engine::tween::Ease animationEase{};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 originalPosition;

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::TypeInfo<SpawnMoveUI>& t);
};
