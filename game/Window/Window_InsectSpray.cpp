/*
 * Sprays while dragged and measures how long an insect has been in the cloud. Dragging starts and
 * stops the spray, and isSpraying gates the entry and stay callbacks. Entry picks currentInsect,
 * stay adds time to it, and exit or the end of the spray lets go of it. The time is stored in the
 * insect itself, so an interrupted spraying resumes where it stopped. A kill moves the bar, and a
 * delayed check closes the tool once enough are dead.
 */
#include "game/Window/Window_InsectSpray.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/SoundManager.h"
#include "game/Window/Scene3_Insects.h"

using engine::Vector3;

void Window_InsectSpray::Awake() { _dragController = GetComponent<DragController>(); }

void Window_InsectSpray::Start() {
    if (particleOb) particleOb->SetActive(false);
    for (auto& insect : insectsArr)
        if (insect && insect->highlightAnimator) insect->highlightAnimator->SetBool("Fade", true);
    killedInsect = 0;
    if (processUI) processUI->UpdateProgress(0);
}

void Window_InsectSpray::OnDraggingStart() {
    Tool::OnDraggingStart();
    HideHint.Invoke();
    StartSpray();
}

void Window_InsectSpray::StartSpray() {
    if (isSpraying) return;
    isSpraying = true;
    if (particleOb) particleOb->SetActive(true);
    if (sprayClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(sprayClip);
}

void Window_InsectSpray::OnDragging(Vector3 pos) {
    Tool::OnDragging(pos);
    if (!isSpraying) return;
    const Vector3 from = transform().position();
    // Covers a share of the remaining way each frame: at 60 frames a second and factor 15 that is
    // 0.25. The clamp keeps a long frame from overshooting, and z stays the tool's own.
    transform().SetPosition(
        Vector3::Lerp(from, {pos.x, pos.y, from.z}, engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed)));
}

void Window_InsectSpray::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    StopSpray();
}

void Window_InsectSpray::StopSpray() {
    // Lets a second call, such as Disable after a release, leave the sound manager alone.
    if (!isSpraying) return;
    isSpraying = false;
    if (particleOb) particleOb->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    currentInsect = {};
}

// The latest insect to enter becomes the target, in place of the one before.
void Window_InsectSpray::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isSpraying) return;
    if (auto* insect = other.GetComponent<Scene3_Insects>()) currentInsect = insect;
}

void Window_InsectSpray::OnTriggerStay2D(engine::Collider2D& other) {
    if (!isSpraying || !currentInsect) return;
    auto* insect = other.GetComponent<Scene3_Insects>();
    // Of several insects touching the cloud, only the target gathers time.
    if (insect != currentInsect.get()) return;
    // With physics steps of 0.02 s, a duration of 1.5 s takes about 75 steps.
    insect->sprayTime += engine::Time::fixedDeltaTime();
    if (insect->sprayTime < sprayDuration) return;
    // Its collider goes off inside, which ends the contact at once.
    engine::Ref<Scene3_Insects> dying = insect;
    KillInsect(*insect);
    currentInsect = {};
    if (dying) dying->sprayTime = 0;
}

void Window_InsectSpray::OnTriggerExit2D(engine::Collider2D& other) {
    if (currentInsect && other.GetComponent<Scene3_Insects>() == currentInsect.get()) currentInsect = {};
}

void Window_InsectSpray::KillInsect(Scene3_Insects& insect) {
    ++killedInsect;
    insect.StopMoving();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(killClip);
    OnProgress.Invoke();
    // totalInsects is a float, so this is no integer division: 2 of 5 gives 0.4.
    if (processUI && totalInsects > 0) processUI->UpdateProgress(static_cast<float>(killedInsect) / totalInsects);
    engine::Ref<Window_InsectSpray> self = this;
    // Every kill starts its own check, and one that finds the count still too low does nothing.
    engine::tween::DelayedCall(0.3f, [self] {
        if (!self || static_cast<float>(self->killedInsect) < self->totalInsects) return;
        if (self->processUI) self->processUI->SetComplete();
        self->Disable();
    });
}

void Window_InsectSpray::Disable() {
    Tool::Disable();
    StopSpray();
    // StopSpray returns early when no spray is running, so the cloud is switched off here for that
    // case too.
    if (particleOb) particleOb->SetActive(false);
}

void Window_InsectSpray::Reflect(engine::TypeInfo<Window_InsectSpray>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Window_InsectSpray::_renderer);
    t.Field("particleOb", &Window_InsectSpray::particleOb);
    t.Field("sprayClip", &Window_InsectSpray::sprayClip);
    t.Field("killClip", &Window_InsectSpray::killClip);
    t.Field("moveSpeed", &Window_InsectSpray::moveSpeed);
    t.Field("sprayDuration", &Window_InsectSpray::sprayDuration);
    t.Field("totalInsects", &Window_InsectSpray::totalInsects);
    t.Field("insectsArr", &Window_InsectSpray::insectsArr);
}

ENGINE_REGISTER_TYPE(Window_InsectSpray, "Window_InsectSpray")
