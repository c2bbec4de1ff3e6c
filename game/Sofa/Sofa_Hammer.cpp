/*
 * One touch runs a fixed chain: OnTriggerEnter2D() locks the drag and tweens the hammer to
 * startPoint, Hit() plays the blow, and a delayed call reports progress and disables the tool.
 * isBusy is set at the touch and cleared at the chain's end, so touches in between are ignored.
 */
#include "game/Sofa/Sofa_Hammer.h"

#include "engine/tween/Tweens.h"

using engine::tween::Ease;

void Sofa_Hammer::Start() {
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    if (animator) animator->SetEnabled(false);
}

void Sofa_Hammer::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (!isBusy) HideHint.Invoke();
}

void Sofa_Hammer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isBusy || !other.CompareTag("BrokenPart")) return;
    isBusy = true;
    if (_dragController) _dragController->canDrag = false;
    engine::Transform& t = transform();
    // An earlier tween left on this transform would pull against the snap.
    engine::tween::Kill(t);
    // With no anchor set, the blow plays wherever the hammer is.
    if (!startPoint) {
        Hit();
        return;
    }
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, startPoint->position(), 0.3f).SetEase(Ease::InOutSine))
        .Join(engine::tween::RotateQuaternion(t, startPoint->rotation(), 0.3f).SetEase(Ease::OutSine))
        .SetTarget(t)
        .OnComplete([this] { Hit(); });
}

void Sofa_Hammer::Hit() {
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("sofa_brokenPartFix", 0, 0.0f);
    }
    if (hitAudClip && audioSource) audioSource->PlayOneShot(hitAudClip);
    // The wait is AnimationTime, not the clip's own length, so the two must be kept in step by
    // hand.
    engine::tween::DelayedCall(AnimationTime, [this] {
        if (animator) animator->SetEnabled(false);
        OnProgress.Invoke();
        Tool::Disable();
        isBusy = false;
    });
}

void Sofa_Hammer::Reflect(engine::TypeInfo<Sofa_Hammer>& t) {
    t.Base<Tool>();
    t.Field("animator", &Sofa_Hammer::animator);
    t.Field("startPoint", &Sofa_Hammer::startPoint);
    t.Field("AnimationTime", &Sofa_Hammer::AnimationTime);
    t.Field("hitAudClip", &Sofa_Hammer::hitAudClip);
    t.Field("audioSource", &Sofa_Hammer::audioSource);
}

ENGINE_REGISTER_TYPE(Sofa_Hammer, "Sofa_Hammer")
