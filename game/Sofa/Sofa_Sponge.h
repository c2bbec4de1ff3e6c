#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Sofa_Algae;

// The soaping step: the sponge, dragged over the algae spots, soaps each
// spot it touches once (its bubbles show). Done when every spot is soaped.
class Sofa_Sponge : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::GameObject> EffectOb;
    float moveSpeed = 10.0f;
    float cleanSpeed = 1.2f;
    std::shared_ptr<engine::AudioClip> soundClip;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    bool isCleaning = false;
    int totalAlgae = 0;
    int algaePlace = 0;   // spots soaped

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;
    void Disable() override;

    void CleanAlgae(Sofa_Algae& spot);
    void StopCleaning();

    static void Reflect(engine::TypeInfo<Sofa_Sponge>& t);
};
