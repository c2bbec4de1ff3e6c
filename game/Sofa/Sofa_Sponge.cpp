/*
 * A drag opens a cleaning spell with effect and looped sound, and StopCleaning() closes it. While
 * it is open, touches on colliders tagged "Stain2" reach CleanAlgae(), which counts the spot and
 * moves the bar. Once algaePlace reaches totalAlgae, Disable() ends the step.
 */
#include "game/Sofa/Sofa_Sponge.h"

#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Sofa/Sofa_Algae.h"

void Sofa_Sponge::Start() {
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (EffectOb) EffectOb->SetActive(false);
    if (processUI) processUI->UpdateProgress(0);
    algaePlace = 0;
}

void Sofa_Sponge::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (isBusy) return;   // still entering
    HideHint.Invoke();
    if (EffectOb) EffectOb->SetActive(true);
    if (soundClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(soundClip);
    isCleaning = true;
}

void Sofa_Sponge::OnTriggerEnter2D(engine::Collider2D& other) {
    // isCleaning limits this to an open drag: a spot touched while the sponge is not held does not
    // count.
    if (isBusy || !isCleaning || other.gameObject().tag != "Stain2") return;
    auto* spot = other.GetComponent<Sofa_Algae>();
    // CleanAlgae() sets isClearing, so passing over a soaped spot again adds nothing to the count.
    if (!spot || spot->isClearing) return;
    CleanAlgae(*spot);
}

void Sofa_Sponge::CleanAlgae(Sofa_Algae& spot) {
    ++algaePlace;
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    spot.isClearing = true;
    if (spot.bubbles) spot.bubbles->gameObject().SetActive(true);
    // The check avoids a division by zero, and the casts keep the fraction: 3 of 4 spots gives
    // 0.75, where integer division would give 0.
    if (processUI && totalAlgae > 0)
        processUI->UpdateProgress(static_cast<float>(algaePlace) / static_cast<float>(totalAlgae));
    OnProgress.Invoke();
    if (algaePlace < totalAlgae) return;
    if (processUI) processUI->SetComplete();
    Disable();
}

void Sofa_Sponge::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    StopCleaning();
}

void Sofa_Sponge::StopCleaning() {
    isCleaning = false;
    if (EffectOb) EffectOb->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
}

void Sofa_Sponge::Disable() {
    // The last spot is soaped in mid-drag, with the loop and effect still on, so they are stopped
    // here without waiting for OnDraggingEnd().
    StopCleaning();
    if (_dragController) _dragController->canDrag = false;
    if (EffectOb) EffectOb->SetActive(false);
    Tool::Disable();
}

void Sofa_Sponge::Reflect(engine::TypeInfo<Sofa_Sponge>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Sofa_Sponge::_renderer);
    t.Field("EffectOb", &Sofa_Sponge::EffectOb);
    t.Field("moveSpeed", &Sofa_Sponge::moveSpeed);
    t.Field("cleanSpeed", &Sofa_Sponge::cleanSpeed);
    t.Field("soundClip", &Sofa_Sponge::soundClip);
    t.Field("totalAlgae", &Sofa_Sponge::totalAlgae);
    t.Method("StopCleaning", &Sofa_Sponge::StopCleaning);
}

ENGINE_REGISTER_TYPE(Sofa_Sponge, "Sofa_Sponge")
