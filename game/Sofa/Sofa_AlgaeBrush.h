#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Sofa_Algae;

// The scrubbing step: every touch of the brush fades a soaped spot's
// bubbles by fadeStep; a spot whose bubbles are gone is clean. Done when no
// listed spot shows bubbles any more.
class Sofa_AlgaeBrush : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;   // bool "isBrushing"
    engine::Ref<engine::GameObject> _particleEffect;
    float moveSpeed = 10.0f;   // its own follow factor
    float fadeStep = 0.25f;
    std::shared_ptr<engine::AudioClip> soundClip;
    bool isMoving = false;
    engine::Event<> OnProgress;
    // Every spot of the step; a spot touched that is not listed joins it.
    std::vector<engine::Ref<Sofa_Algae>> allAlgaes;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;
    void Disable() override;

    void FadeAlgae(Sofa_Algae* spot);
    int CountCleared() const;
    bool CheckAllCleared() const;
    void StopEffect();

    static void Reflect(engine::TypeInfo<Sofa_AlgaeBrush>& t);
};
