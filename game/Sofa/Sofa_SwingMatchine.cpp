/*
 * ScrapStain() sews one seam: it locks the drag, plays the seam's animation and, after the seam's
 * AnimationTime, unlocks through StopMatchine() and raises OnProgress. isRunning drops calls made
 * in the meantime.
 */
#include "game/Sofa/Sofa_SwingMatchine.h"

#include "engine/tween/Tweens.h"
#include "game/Sofa/Sofa_Cut.h"

void Sofa_SwingMatchine::Start() {
    if (_animator) _animator->SetEnabled(false);
}

void Sofa_SwingMatchine::ScrapStain(engine::Ref<Sofa_Cut> cut) {
    if (isRunning || !cut) return;
    isRunning = true;
    HideHint.Invoke();
    if (_dragController) _dragController->canDrag = false;
    if (_animator) {
        _animator->SetEnabled(true);
        if (cut->animatorController) _animator->runtimeAnimatorController = cut->animatorController;
        if (_animator->hasController()) {
            const auto& clips = _animator->animationClips();
            // Plays the first clip by name, so the controller needs a state named like that clip;
            // the fixed name serves only when there are no clips.
            _animator->Play(clips.empty() ? std::string("Sofa_Cut_Complete") : clips.front().name, 0, 0.0f);
        }
    }
    // The callback holds a Ref and tests it, as the machine may be gone when the delay ends.
    engine::Ref<Sofa_SwingMatchine> self = this;
    engine::tween::DelayedCall(cut->AnimationTime, [self] {
        if (!self) return;
        // Stopped before the event, so a listener can start the next seam at once.
        self->StopMatchine();
        self->OnProgress.Invoke();
    });
}

void Sofa_SwingMatchine::StopMatchine() {
    if (_animator) _animator->SetEnabled(false);
    if (_dragController) _dragController->canDrag = true;
    isRunning = false;
}

void Sofa_SwingMatchine::Disable() {
    Tool::Disable();
    StopMatchine();
}

void Sofa_SwingMatchine::Reflect(engine::TypeInfo<Sofa_SwingMatchine>& t) {
    t.Base<Tool>();
    t.Field("_animator", &Sofa_SwingMatchine::_animator);
    t.Field("_audioClip", &Sofa_SwingMatchine::_audioClip);
    t.Field("moveSpeed", &Sofa_SwingMatchine::moveSpeed);
    t.Method("ScrapStain", &Sofa_SwingMatchine::ScrapStain);
    t.Method("StopMatchine", &Sofa_SwingMatchine::StopMatchine);
}

ENGINE_REGISTER_TYPE(Sofa_SwingMatchine, "Sofa_SwingMatchine")
