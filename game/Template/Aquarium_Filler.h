#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Aquarium_FillPosition;

// Filler (aquarium template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Aquarium_Filler : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::GameObject> particleOb;
    std::shared_ptr<engine::AudioClip> removeClip;
    float moveSpeed = 0.0f;
    std::function<void()> OnProgress;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;
    void FillCrack(engine::Ref<Aquarium_FillPosition> target);
    void Disable() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Aquarium_Filler>& t);
};
