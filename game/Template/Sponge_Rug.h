#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

// Sponge (rug template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Sponge_Rug : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    float moveSpeed = 0.0f;
    engine::Ref<engine::GameObject> EffectOb;
    std::shared_ptr<engine::AudioClip> soundClip;
    int sortingOrder = 0;
    std::string sortinglayer;
    std::function<void()> OnProgress;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;
    void Disable() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Sponge_Rug>& t);
};
