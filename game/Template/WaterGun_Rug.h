/*
 * Declares a draggable tool with a mask, two end points and tween handles, set up through Init and
 * reporting through an optional callback.
 */
#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/Core/DragController.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Water gun (rug template): holds its scene data; every operation does nothing.
class WaterGun_Rug : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    bool isActive = false;
    engine::Ref<engine::Transform> mask;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::GameObject> splashOb;
    float animationSpeed = 0.0f;
    // Two separate handles, so storing one tween doesn't overwrite the other.
    engine::tween::Handle toStartPoint;
    engine::tween::Handle toEndPoint;
    // Shared ownership keeps the clip alive at least as long as this component points to it; it is
    // null until set.
    std::shared_ptr<engine::AudioClip> waterClip;
    // Check that this holds a target before calling it, because an empty one throws.
    std::function<void(float)> OnProgress;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<WaterGun_Rug>& t);
};
