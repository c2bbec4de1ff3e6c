/*
 * Scrapes gum stains off one at a time with a scripted movement. A trigger contact with a listed
 * gum locks the tool and starts Scrape, which moves the blade to the gum's start point and along
 * to its end point. Scraped then counts the gum and either resets the tool for the next one or
 * finishes the step. isBusy holds from the contact until the reset calls back, so scrapes cannot
 * overlap.
 */
#include "game/Sofa/Sofa_GumScrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Sofa/Sofa_Gum.h"

using engine::tween::Ease;

void Sofa_GumScrapper::Start() {
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    if (_renderer) sortingOrder = _renderer->sortingOrder;
}

void Sofa_GumScrapper::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (!isBusy) HideHint.Invoke();
}

void Sofa_GumScrapper::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isBusy || !other.CompareTag("Stain")) return;
    // Searched upwards, because the tagged collider may sit on a child of the gum.
    Sofa_Gum* gum = other.GetComponentInParent<Sofa_Gum>();
    if (!gum || !gum->gameObject().activeInHierarchy()) return;
    // Unlisted gums are ignored: the count is compared with the size of allGums, and a stranger
    // would end the step too early.
    if (std::find(allGums.begin(), allGums.end(), gum) == allGums.end()) return;
    // The lock comes before Scrape, which can reach Scraped at once when there is no start point.
    // Dragging is stopped so that the pointer does not pull against the tweens.
    isBusy = true;
    if (_dragController) _dragController->canDrag = false;
    Scrape(gum);
}

void Sofa_GumScrapper::Scrape(engine::Ref<Sofa_Gum> gum) {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    if (!gum->startPoint) {
        Scraped(gum);
        return;
    }
    engine::Transform& from = *gum->startPoint;
    // The turn takes 0.2 s and the approach 0.3 s, so the blade is at its angle before it arrives.
    // The scrape adds 0.5 s, about 0.8 s in all.
    engine::tween::Rotate(t, from.eulerAngles(), 0.2f, engine::tween::RotateMode::Fast);
    engine::tween::Move(t, from.position(), 0.3f).SetEase(Ease::InOutSine).OnComplete([this, gum] {
        if (!gum) return;
        if (gum->_renderer) gum->_renderer->sortingOrder = 20;
        if (removeClip && SoundManager::instance) SoundManager::instance->PlaySFX(removeClip);
        // Without an end point the gum counts as soon as the blade arrives.
        if (!gum->endPoint) {
            Scraped(gum);
            return;
        }
        engine::tween::Move(transform(), gum->endPoint->position(), 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this, gum] { Scraped(gum); });
    });
}

void Sofa_GumScrapper::Scraped(engine::Ref<Sofa_Gum> gum) {
    ++removedCount;
    const int total = static_cast<int>(allGums.size());
    // With three gums the bar goes to about 0.33, 0.67 and 1.
    if (processUI && total > 0) processUI->UpdateProgress(static_cast<float>(removedCount) / static_cast<float>(total));
    OnProgress.Invoke();
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    engine::Log::Info("Here");
    // The scraped gum stays stuck to the blade.
    if (gum) gum->transform().SetParent(&transform(), true);
    if (removedCount < total) {
        // The lock is lifted in the callback, not here, so the tool takes no new gum while it is
        // being reset.
        ResetTool([this] {
            isBusy = false;
            if (_dragController) _dragController->canDrag = true;
        });
        return;
    }
    if (processUI) processUI->SetComplete();
    // isBusy is left set after the last gum, so no further contact can start a scrape.
    Disable();
}

void Sofa_GumScrapper::Reflect(engine::TypeInfo<Sofa_GumScrapper>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Sofa_GumScrapper::_renderer);
    t.Field("moveSpeed", &Sofa_GumScrapper::moveSpeed);
    t.Field("removeClip", &Sofa_GumScrapper::removeClip);
    t.Field("allGums", &Sofa_GumScrapper::allGums);
    t.Field("sortingOrder", &Sofa_GumScrapper::sortingOrder);
    t.Field("removedCount", &Sofa_GumScrapper::removedCount);
}

ENGINE_REGISTER_TYPE(Sofa_GumScrapper, "Sofa_GumScrapper")
