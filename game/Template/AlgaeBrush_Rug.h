#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

class Algae_Rug;

// Algae brush (rug template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class AlgaeBrush_Rug : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::GameObject> _particleEffect;
    float fadeRate = 0.0f;
    float moveSpeed = 0.0f;
    std::shared_ptr<engine::AudioClip> soundClip;
    int sortingOrder = 0;
    std::string sortinglayer;
    bool isMoving = false;
    std::function<void()> OnProgress;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<Algae_Rug>> allAlgaes;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<AlgaeBrush_Rug>& t);
};
