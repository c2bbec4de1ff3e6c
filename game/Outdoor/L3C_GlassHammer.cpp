/*
 * Runs the windscreen break as one coroutine started from the trigger callback, which first locks
 * the hammer by clearing the inherited drag flags. Sound and vibration fire once per break, while
 * each piece gets its own physics release and shrink tween.
 */
#include "game/Outdoor/L3C_GlassHammer.h"

#include "engine/tween/TransformTweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

void L3C_GlassHammer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Stain2")) return;
    // From now on the hammer stays where it is let go.
    is_dragable = false;
    is_allowed_to_return = false;
    StartRoutine(BreakGlass());
}

engine::Routine L3C_GlassHammer::BreakGlass() {
    vibratorAnim->SetEnabled(true);
    co_await engine::WaitSeconds{animTime};
    if (SoundManager::instance) SoundManager::instance->PlaySFX(parClip);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
    for (const engine::Ref<engine::Rigidbody2D>& ref : glass) {
        engine::Rigidbody2D* piece = ref.get();
        if (!piece) continue;
        // Inside the loop, so the effect shows only if at least one piece still exists.
        if (FX) FX->SetActive(true);
        piece->SetSimulated(true);
        engine::Transform& t = piece->transform();
        t.SetParent(nullptr, true);
        // The callback holds a Ref, not a pointer, so it can test whether the piece still exists
        // when the tween ends.
        engine::Ref<engine::GameObject> pieceObject = piece->gameObject();
        // The shrink ends 0.2 + 0.4 = 0.6 s after the break, so OnCompleteEvent, raised at 0.5 s,
        // comes shortly before the pieces are switched off.
        engine::tween::Scale(t, 0.0f, 0.4f).SetDelay(0.2f).OnComplete([pieceObject] {
            if (pieceObject) pieceObject->SetActive(false);
        });
    }
    co_await engine::WaitSeconds{0.5f};
    OnCompleteEvent.Invoke();
}

void L3C_GlassHammer::Reflect(engine::TypeInfo<L3C_GlassHammer>& t) {
    t.Base<DragSC_V2>();
    t.Field("animTime", &L3C_GlassHammer::animTime);
    t.Field("OnCompleteEvent", &L3C_GlassHammer::OnCompleteEvent);
    t.Field("glass", &L3C_GlassHammer::glass);
    t.Field("newGlass", &L3C_GlassHammer::newGlass);
    t.Field("FX", &L3C_GlassHammer::FX);
}

ENGINE_REGISTER_TYPE(L3C_GlassHammer, "L3C_GlassHammer")
