#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

class PaintSplash_Wall;

// Scrapes paint splashes off the brick wall. It stays under the finger
// while it works: touching a splash plays the splash's scrape animation on
// the scraper, and once it has run the splash loses its mask and collider.
class PaintScrapper_Wall : public Tool {
public:
    engine::Ref<engine::Animator> _animator;   // bool "isSpreading"
    engine::Ref<engine::GameObject> scrapPaint;
    std::shared_ptr<engine::AudioClip> _audioClip;
    float moveSpeed = 10.0f;
    bool isSpreading = false;
    engine::Event<> OnProgress;
    engine::Ref<engine::AudioSource> _audioSource;
    bool isWorking = false;
    int totalPlaster = 0;
    int plasted = 0;

    void SetAsSpreader();
    // The base's return; an unlock still waiting when a release restarts
    // the return rides on the new one.
    void ResetTool(std::function<void()> onReset) override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<PaintScrapper_Wall>& t);

private:
    engine::Routine ScrapeSplash(engine::Ref<PaintSplash_Wall> splash);
    std::function<void()> pendingUnlock;
};
