#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

// Scrapes algae patches off the brick wall: a patch counts the moment the
// scraper touches it; the scraper snaps to the patch, plays the patch's
// scrape animation in its own place, and the patch fades away.
class Scrapper_Wall : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    float moveSpeed = 10.0f;
    engine::Event<> OnProgress;
    engine::Event<> HideHint;
    // The scraper's own, beside the one Tool finds or adds.
    engine::Ref<engine::AudioSource> audioSource;
    int totalAlgae = 0;
    int AlgaeScrapped = 0;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Scrapper_Wall>& t);
};
