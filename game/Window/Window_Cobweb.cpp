/*
 * Runs a brush that eases toward the finger and cleans one web per contact. The contact locks
 * dragging and sets isBusy, a short tween brings the brush onto the web, and delayed calls then
 * end the animation, parent the web to the brush and send the brush back through ResetTool. isBusy
 * is cleared by the callback of that return, so another web can be taken only afterwards. After
 * the last web the tool is disabled instead.
 */
#include "game/Window/Window_Cobweb.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Window/Window_Web.h"

using engine::Vector3;
using engine::tween::Ease;

void Window_Cobweb::Start() {
    _cam = engine::Camera::main();
    cobedWeb = 0;
    if (processUI) processUI->UpdateProgress(0.0f);
}

void Window_Cobweb::OnDraggingStart() {
    Tool::OnDraggingStart();
    HideHint.Invoke();
    if (_cobWebAnimator) _cobWebAnimator->SetBool("isScraping", true);
}

void Window_Cobweb::OnDragging(Vector3 p) {
    Tool::OnDragging(p);
    const Vector3 pos = transform().position();
    // Share of the remaining gap closed in this frame: 0.05 seconds with a moveTime of 0.25 gives
    // 0.2. A moveTime of zero or less skips the division and jumps straight to the finger.
    const float k = moveTime > 0.0f ? engine::Mathf::Clamp01(engine::Time::deltaTime() / moveTime) : 1.0f;
    transform().SetPosition(Vector3::Lerp(pos, {p.x, p.y, pos.z}, k));
}

void Window_Cobweb::OnDraggingEnd() {
    Tool::OnDraggingEnd();
    if (_cobWebAnimator) _cobWebAnimator->SetBool("isScraping", false);
}

void Window_Cobweb::ResetTool(std::function<void()> onReset) {
    // The brush is draggable again before its return: a release then
    // restarts the return, which must not lose the unlock.
    if (onReset) pendingUnlock = std::move(onReset);
    // No unlock is waiting, so the base return runs without a callback.
    if (!pendingUnlock) {
        Tool::ResetTool(nullptr);
        return;
    }
    Tool::ResetTool([this] {
        // The member is emptied before the call, so an unlock that starts another return can store
        // a new callback without it being wiped here.
        auto unlock = std::move(pendingUnlock);
        pendingUnlock = nullptr;
        if (unlock) unlock();
    });
}

void Window_Cobweb::OnTriggerEnter2D(engine::Collider2D& other) {
    // The tests come before the first state change, so a refused contact leaves the lock and the
    // count untouched.
    if (isBusy || !other.CompareTag("web")) return;
    Window_Web* web = other.GetComponent<Window_Web>();
    if (!web || !web->gameObject().activeInHierarchy()) return;
    if (_dragController) _dragController->canDrag = false;
    isBusy = true;
    ++cobedWeb;
    if (web->_hightlightAnim) web->_hightlightAnim->SetBool("Fade", false);

    engine::Ref<Window_Web> target = web;
    engine::Transform& t = transform();
    // A return still under way after an earlier release would pull the brush off the web, so it is
    // ended before the snap.
    engine::tween::Kill(t);
    engine::tween::Move(t, web->transform().position(), 0.15f).SetEase(Ease::InOutSine).OnComplete([this, target] {
        if (!target) return;
        Window_Web& w = *target;
        if (w._audioClip && SoundManager::instance) SoundManager::instance->PlaySFX(w._audioClip);
        if (w._animator) w._animator->SetEnabled(true);
        if (_cobWebAnimator) _cobWebAnimator->Play("Clean");
        if (w._particlesOb) w._particlesOb->SetActive(true);
        OnProgress.Invoke();
        engine::Log::Info("Count");
        // The count rose at contact, but the bar moves only now that the brush has arrived.
        if (processUI && totalWeb > 0)
            processUI->UpdateProgress(static_cast<float>(cobedWeb) / static_cast<float>(totalWeb));
        if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
        engine::tween::DelayedCall(w.animationTime, [this, target] {
            if (_cobWebAnimator) _cobWebAnimator->Play("Idle");
            // Dragging comes back before isBusy is cleared, so the brush can be held during its
            // return but cannot take another web yet.
            if (_dragController) _dragController->canDrag = true;
            // The brushed web is carried off on the brush.
            if (target) target->transform().SetParent(&transform(), true);
            engine::tween::DelayedCall(0.3f, [this] {
                // With totalWeb 5, webs 1 to 4 send the brush back; the fifth completes the bar
                // and disables the tool.
                if (cobedWeb < totalWeb) {
                    ResetTool([this] { isBusy = false; });
                    return;
                }
                if (processUI) processUI->SetComplete();
                Tool::Disable();
            });
        });
    });
}

void Window_Cobweb::Reflect(engine::TypeInfo<Window_Cobweb>& t) {
    t.Base<Tool>();
    t.Field("_cobWebAnimator", &Window_Cobweb::_cobWebAnimator);
    t.Field("_renderer", &Window_Cobweb::_renderer);
    t.Field("moveTime", &Window_Cobweb::moveTime);
    t.Field("totalWeb", &Window_Cobweb::totalWeb);
    t.Field("cobedWeb", &Window_Cobweb::cobedWeb);
}

ENGINE_REGISTER_TYPE(Window_Cobweb, "Window_Cobweb")
