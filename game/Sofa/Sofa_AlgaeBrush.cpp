/*
 * Moves a brush after the pointer and fades the bubbles of each spot it touches until none show.
 * Dragging switches the movement, loop sound, particles and animation on and off. A trigger
 * contact leads to FadeAlgae, which lowers the alpha one step and, at the last step, removes the
 * spot, reports progress and checks whether the whole step is done. The bubbles' active flag and
 * alpha are the shared record of what is clean, and the last clean spot leads to Disable.
 */
#include "game/Sofa/Sofa_AlgaeBrush.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Sofa/Sofa_Algae.h"

using engine::Vector3;

namespace {
// Below this alpha a spot's bubbles count as gone.
constexpr float kClean = 0.01f;

// An inactive object counts as no bubbles whatever its alpha, which lets FadeAlgae mark a spot
// clean at once by deactivating it.
bool ShowsBubbles(const Sofa_Algae& spot) {
    return spot.bubbles && spot.bubbles->gameObject().activeSelf() && spot.bubbles->color.a > kClean;
}
}  // namespace

void Sofa_AlgaeBrush::Start() {
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
    if (_particleEffect) _particleEffect->SetActive(false);
    if (processUI) processUI->UpdateProgress(0);
}

void Sofa_AlgaeBrush::OnDraggingStart() {
    Tool::OnDraggingStart();
    isMoving = true;
    if (SoundManager::instance) SoundManager::instance->PlaySFXLoop(soundClip);
    if (_particleEffect) _particleEffect->SetActive(true);
    if (_animator) _animator->SetBool("isBrushing", true);
}

void Sofa_AlgaeBrush::Update() {
    if (!isMoving) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector2 screen;
    // A touch takes priority over the mouse, and only the first finger steers the brush.
    if (engine::Input::touchCount() > 0)
        screen = engine::Input::GetTouch(0).position;
    else {
        const Vector3 m = engine::Input::mousePosition();
        screen = {m.x, m.y};
    }
    const Vector3 pos = transform().position();
    // ScreenToWorldPoint needs the distance from the camera to the brush's plane; with the camera
    // at z -10 and the brush at 0 that is 10. The target keeps the brush's own z, so it never
    // leaves that plane.
    const float depth = std::fabs(cam->transform().position().z - pos.z);
    const Vector3 point = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    const Vector3 target{point.x, point.y, pos.z};
    // At 60 frames a second and moveSpeed 10 the brush covers about a sixth of the remaining way
    // each frame. The clamp stops a frame longer than 0.1 s from overshooting the pointer.
    transform().SetPosition(Vector3::Lerp(pos, target, engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed)));
}

void Sofa_AlgaeBrush::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Stain2") return;
    auto* spot = other.GetComponent<Sofa_Algae>();
    if (!spot) return;
    // The list is the divisor of the progress, so a spot must not be entered twice.
    if (std::find(allAlgaes.begin(), allAlgaes.end(), engine::Ref<Sofa_Algae>(spot)) == allAlgaes.end())
        allAlgaes.emplace_back(spot);
    FadeAlgae(spot);
}

// One touch takes one step: from alpha 1 with fadeStep 0.25 the targets are 0.75, 0.5, 0.25 and 0,
// so the fourth touch cleans the spot.
void Sofa_AlgaeBrush::FadeAlgae(Sofa_Algae* spot) {
    if (!spot || !spot->bubbles) return;
    spot->isClearing = true;
    engine::SpriteRenderer& bubbles = *spot->bubbles;
    // From the alpha shown now, so a touch during a fade steps down from there.
    const float target = engine::Mathf::Clamp01(bubbles.color.a - fadeStep);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
    // The spot may be destroyed during the 0.3 s fade, so the callback tests a Ref before writing
    // to it.
    engine::Ref<Sofa_Algae> ref = spot;
    engine::tween::Fade(bubbles, target, 0.3f).SetEase(engine::tween::Ease::OutSine).OnComplete([ref, target] {
        if (!ref) return;
        ref->isClearing = false;
        ref->alpha = target;
    });
    // Judged by the target, not by the alpha on screen, which has yet to fade. The margin also
    // absorbs rounding when the steps do not add up to exactly 1.
    if (target > kClean) return;
    // The trigger goes off with the bubbles, so a clean spot cannot be touched and reported again.
    if (spot->_collider) spot->_collider->SetEnabled(false);
    bubbles.gameObject().SetActive(false);
    OnProgress.Invoke();
    if (processUI && !allAlgaes.empty())
        processUI->UpdateProgress(static_cast<float>(CountCleared()) / static_cast<float>(allAlgaes.size()));
    if (!CheckAllCleared()) return;
    if (processUI) processUI->SetComplete();
    Disable();
}

// With three of four listed spots clean the bar shows 0.75. A spot without bubbles set is not
// counted here, yet it does not hold up CheckAllCleared.
int Sofa_AlgaeBrush::CountCleared() const {
    int n = 0;
    for (const auto& spot : allAlgaes)
        if (spot && spot->bubbles && (!spot->bubbles->gameObject().activeSelf() || spot->bubbles->color.a <= kClean))
            ++n;
    return n;
}

bool Sofa_AlgaeBrush::CheckAllCleared() const {
    return std::none_of(allAlgaes.begin(), allAlgaes.end(),
                        [](const engine::Ref<Sofa_Algae>& s) { return s && ShowsBubbles(*s); });
}

void Sofa_AlgaeBrush::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    isMoving = false;
    StopEffect();
}

void Sofa_AlgaeBrush::StopEffect() {
    if (_particleEffect) _particleEffect->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (_animator) _animator->SetBool("isBrushing", false);
}

// Effects and dragging stop at once, but the base Disable and the deactivation wait until the
// brush has faded out.
void Sofa_AlgaeBrush::Disable() {
    StopEffect();
    isMoving = false;
    if (_dragController) _dragController->canDrag = false;
    if (!_renderer) {
        Tool::Disable();
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<Sofa_AlgaeBrush> self = this;
    engine::tween::Fade(*_renderer, 0.0f, 0.3f).OnComplete([self] {
        if (!self) return;
        // The qualified call runs the base version; a plain Disable() would come back to this
        // override and start another fade.
        self->Tool::Disable();
        self->gameObject().SetActive(false);
    });
}

void Sofa_AlgaeBrush::Reflect(engine::TypeInfo<Sofa_AlgaeBrush>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Sofa_AlgaeBrush::_renderer);
    t.Field("_animator", &Sofa_AlgaeBrush::_animator);
    t.Field("_particleEffect", &Sofa_AlgaeBrush::_particleEffect);
    t.Field("moveSpeed", &Sofa_AlgaeBrush::moveSpeed);
    t.Field("fadeStep", &Sofa_AlgaeBrush::fadeStep);
    t.Field("soundClip", &Sofa_AlgaeBrush::soundClip);
    t.Field("allAlgaes", &Sofa_AlgaeBrush::allAlgaes);
    t.Method("StopEffect", &Sofa_AlgaeBrush::StopEffect);
}

ENGINE_REGISTER_TYPE(Sofa_AlgaeBrush, "Sofa_AlgaeBrush")
