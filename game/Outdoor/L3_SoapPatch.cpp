/*
 * Passes a soap tool's touch on to the LiveSoapAnimation found on the patch or below it. Fading is
 * one-way: once isFading is set, later calls to either effect return at once.
 */
#include "game/Outdoor/L3_SoapPatch.h"

namespace {
constexpr float kRemoveAfter = 0.6f;   // seconds after the fade begins
}  // namespace

void L3_SoapPatch::Awake() {
    liveAnim = GetComponentInChildren<LiveSoapAnimation>();
    patchCollider = GetComponent<engine::Collider2D>();
}

void L3_SoapPatch::LiveEffect() {
    if (isFading || !liveAnim) return;
    liveAnim->repeatLiveEffect = true;
    liveAnim->LiveEffect();
}

void L3_SoapPatch::FadeOut() {
    if (isFading) return;
    isFading = true;
    // Switched off at the start of the fade, so the vanishing patch takes no more touches.
    if (patchCollider) patchCollider->SetEnabled(false);
    if (liveAnim) liveAnim->FadeOut();
    // The 0.6 s outlast the animation's 0.35 s fade, so the patch is removed only after it has
    // faded.
    engine::Destroy(gameObject(), kRemoveAfter);
}

void L3_SoapPatch::Reflect(engine::TypeInfo<L3_SoapPatch>& t) {
    t.Base<engine::Component>();
    t.Field("liveAnim", &L3_SoapPatch::liveAnim);
    t.Field("patchCollider", &L3_SoapPatch::patchCollider);
    t.Field("isFading", &L3_SoapPatch::isFading);
    t.Method("LiveEffect", &L3_SoapPatch::LiveEffect);
    t.Method("FadeOut", &L3_SoapPatch::FadeOut);
}

ENGINE_REGISTER_TYPE(L3_SoapPatch, "L3_SoapPatch")
