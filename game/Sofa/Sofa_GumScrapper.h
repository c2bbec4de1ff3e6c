#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

class Sofa_Gum;

// Scrapes chewing gum off the sofa: touching a listed gum snaps the scraper
// to the gum's start, drags it across to the end, and the gum sticks to the
// scraper from then on. Leaves after the last gum.
class Sofa_GumScrapper : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    float moveSpeed = 10.0f;
    std::shared_ptr<engine::AudioClip> removeClip;
    std::vector<engine::Ref<Sofa_Gum>> allGums;
    int sortingOrder = 0;
    int removedCount = 0;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;

    void OnDraggingStart() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Sofa_GumScrapper>& t);

private:
    void Scrape(engine::Ref<Sofa_Gum> gum);
    void Scraped(engine::Ref<Sofa_Gum> gum);
};
