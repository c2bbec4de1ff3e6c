/*
 * Takes a dragged scraper through a chain of timed steps for one algae patch at a time. A trigger
 * contact counts the patch and locks the tool, a 0.3 second tween brings it to the patch, the
 * patch's own animation then stands in for the scraper's sprite, and a delayed call restores the
 * sprite and fades the patch. isBusy stays set along the chain and is cleared in the ResetTool
 * callback; after the last patch the tool is disabled instead.
 */
#include "game/Wall/Scrapper_Wall.h"

#include "engine/tween/Tweens.h"
#include "game/Wall/Algae_Wall.h"

using engine::tween::Ease;

void Scrapper_Wall::Start() {
    // References that are already set win; the lookups fill only empty ones, and an audio source
    // is added when there is none.
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    AlgaeScrapped = 0;
    if (processUI) processUI->UpdateProgress(0.0f);
}

void Scrapper_Wall::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (!isBusy) HideHint.Invoke();
}

void Scrapper_Wall::OnDraggingEnd() { Tool::OnDraggingEnd(); }

void Scrapper_Wall::OnTriggerEnter2D(engine::Collider2D& other) {
    // isBusy comes first so that a second patch touched during a scrape is not counted and cannot
    // restart the tween.
    if (isBusy || !other.CompareTag("Stain2")) return;
    Algae_Wall* found = other.GetComponentInParent<Algae_Wall>();
    if (!found) return;
    isBusy = true;
    if (_dragController) _dragController->canDrag = false;
    HideHint.Invoke();
    ++AlgaeScrapped;
    OnProgress.Invoke();
    if (processUI && totalAlgae > 0)
        processUI->UpdateProgress(static_cast<float>(AlgaeScrapped) / static_cast<float>(totalAlgae));

    engine::Ref<Algae_Wall> algae = found;
    engine::Transform& t = transform();
    // Ends tweens still acting on the tool, which would otherwise compete with the snap for its
    // position.
    engine::tween::Kill(t);
    // A patch without a StartPoint is scraped from its own position.
    const engine::Vector3 to = found->StartPoint ? found->StartPoint->position() : found->transform().position();
    engine::tween::Move(t, to, 0.3f).SetEase(Ease::InOutSine).OnComplete([this, algae] {
        if (!algae) return;
        Algae_Wall& a = *algae;
        if (_renderer) _renderer->SetEnabled(false);
        if (_animator && a.animatorController) {
            _animator->runtimeAnimatorController = a.animatorController;
            _animator->SetEnabled(true);
        }
        if (a._audioClip && audioSource) audioSource->PlayOneShot(a._audioClip);
        if (a.highlightAniamtor) a.highlightAniamtor->SetEnabled(false);
        engine::tween::DelayedCall(a.AnimationTime, [this, algae] {
            if (_animator) _animator->SetEnabled(false);
            if (_renderer) _renderer->SetEnabled(true);
            if (algae && algae->_renderer) {
                // The fade ends after this callback has returned, so it captures a Ref to the game
                // object and tests it before hiding it.
                engine::Ref<engine::GameObject> patch = &algae->gameObject();
                engine::tween::Fade(*algae->_renderer, 0.0f, 0.3f).OnComplete([patch] {
                    if (patch) patch->SetActive(false);
                });
            } else if (algae) {
                algae->gameObject().SetActive(false);
            }
            // With totalAlgae 3, patches 1 and 2 send the tool back and unlock it from the
            // callback; the third completes the bar and disables the tool.
            if (AlgaeScrapped < totalAlgae) {
                ResetTool([this] {
                    if (_dragController) _dragController->canDrag = true;
                    isBusy = false;
                });
                return;
            }
            if (processUI) processUI->SetComplete();
            Disable();
        });
    });
}

void Scrapper_Wall::Reflect(engine::TypeInfo<Scrapper_Wall>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Scrapper_Wall::_renderer);
    t.Field("_animator", &Scrapper_Wall::_animator);
    t.Field("moveSpeed", &Scrapper_Wall::moveSpeed);
    t.Field("audioSource", &Scrapper_Wall::audioSource);
    t.Field("totalAlgae", &Scrapper_Wall::totalAlgae);
    t.Field("AlgaeScrapped", &Scrapper_Wall::AlgaeScrapped);
}

ENGINE_REGISTER_TYPE(Scrapper_Wall, "Scrapper_Wall")
