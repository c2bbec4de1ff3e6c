/*
 * Runs each strike as a chain of timed steps: touch, flight to the pane, pause, shatter, pause,
 * return, unlock. isBusy is set when the chain begins and blocks further strikes while it holds.
 * clearedGlass goes up at the start of a strike, while the progress bar follows only at the
 * shatter. Start has to run first, since it fills in absent parts and zeroes the count.
 */
#include "game/Window/Window_Hammer.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/Window/Window_Glass.h"

using engine::Vector3;

void Window_Hammer::Start() {
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    isBusy = false;
    clearedGlass = 0;
    if (processUI) processUI->UpdateProgress(0);
    for (auto& pane : window_Glass) {
        if (!pane || !pane->highlightAnimator) continue;
        pane->highlightAnimator->SetEnabled(true);
        pane->highlightAnimator->SetBool("Fade", true);
    }
}

void Window_Hammer::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (_renderer) _renderer->sprite = sprite;
}

// While a strike runs, isBusy keeps the same pane from being counted twice, because its own flag
// is set only at the shatter. The hint is hidden only by a touch that leads to a strike.
void Window_Hammer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isBusy || other.gameObject().tag != "glass") return;
    auto* pane = other.GetComponent<Window_Glass>();
    if (!pane || pane->isGlassCleared) return;
    HideHint.Invoke();
    BreakGlass(pane);
}

// Locks the hammer, takes it from the finger and flies to the aiming point in 0.1 s, where Hit
// takes over. Points at x 1 and x 3 give a target at x 2.
void Window_Hammer::BreakGlass(Window_Glass* pane) {
    if (isBusy || !pane) return;
    isBusy = true;
    ++clearedGlass;
    if (pane->highlightAnimator) pane->highlightAnimator->SetBool("Fade", false);
    // The middle of its first two points; a pane without them is struck where it is.
    Vector3 target = pane->transform().position();
    if (pane->points.size() >= 2 && pane->points[0] && pane->points[1])
        target = (pane->points[0]->position() + pane->points[1]->position()) * 0.5f;
    if (_dragController) _dragController->canDrag = false;
    // The callbacks run later, so they hold Refs and test them in case the hammer or the pane is
    // gone by then.
    engine::Ref<Window_Hammer> self = this;
    engine::Ref<Window_Glass> ref = pane;
    engine::tween::Rotate(transform(), {0, 0, 0}, 0.1f);
    engine::tween::Move(transform(), target, 0.1f).SetEase(engine::tween::Ease::OutCubic).OnComplete([self, ref] {
        if (self) self->Hit(ref);
    });
}

// Waits 0.3 s with the idle picture, then strikes; the way back begins 0.2 s after that.
void Window_Hammer::Hit(engine::Ref<Window_Glass> pane) {
    SetSprite(idleSp);
    engine::Ref<Window_Hammer> self = this;
    engine::tween::DelayedCall(0.3f, [self, pane] {
        if (!self) return;
        Window_Hammer& h = *self;
        h.SetSprite(h.hitSp);
        if (!h._shatterClips.empty() && h.audioSource) {
            const int i = engine::Random::Range(0, static_cast<int>(h._shatterClips.size()));
            if (h._shatterClips[static_cast<size_t>(i)]) h.audioSource->PlayOneShot(h._shatterClips[static_cast<size_t>(i)]);
        }
        if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
        if (pane) pane->Shatter();
        // The count already includes this pane, so the first of 4 gives 0.25. The test on
        // totalGlass prevents a division by zero.
        if (h.processUI && h.totalGlass > 0)
            h.processUI->UpdateProgress(static_cast<float>(h.clearedGlass) / static_cast<float>(h.totalGlass));
        engine::tween::DelayedCall(0.2f, [self] {
            // Names the base version on purpose: the override would clear isBusy at once, and the
            // hammer could strike again before Unlock.
            if (self) self->Tool::ResetTool([self] {
                if (self) self->Unlock();
            });
        });
    });
}

// Back at the start after a pane.
void Window_Hammer::Unlock() {
    // After the last pane isBusy stays set and OnProgress is not raised; the bar is completed and
    // the tool disabled instead.
    if (clearedGlass >= totalGlass) {
        if (processUI) processUI->SetComplete();
        Disable();
        return;
    }
    OnProgress.Invoke();
    isBusy = false;
    SetSprite(idleSp);
    if (_dragController) _dragController->canDrag = true;
}

void Window_Hammer::ResetTool(std::function<void()> onReset) {
    Tool::ResetTool(onReset);
    isBusy = false;
    // Follows the base call so that a tween started there on this transform is ended too, which
    // leaves the hammer where it was dropped.
    engine::tween::Kill(transform());
    SetSprite(idleSp);
    if (_collider) _collider->SetEnabled(true);
    if (onReset) onReset();
}

void Window_Hammer::Reflect(engine::TypeInfo<Window_Hammer>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Window_Hammer::_renderer);
    t.Field("idleSp", &Window_Hammer::idleSp);
    t.Field("hitSp", &Window_Hammer::hitSp);
    t.Field("totalGlass", &Window_Hammer::totalGlass);
    t.Field("moveSpeed", &Window_Hammer::moveSpeed);
    t.Field("_shatterClips", &Window_Hammer::_shatterClips);
    t.Field("audioSource", &Window_Hammer::audioSource);
    t.Field("window_Glass", &Window_Hammer::window_Glass);
}

ENGINE_REGISTER_TYPE(Window_Hammer, "Window_Hammer")
