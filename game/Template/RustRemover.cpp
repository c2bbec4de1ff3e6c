/*
 * Registers the tool's scene references, timing values, tool-kind flags and effect methods with
 * the engine's reflection. The drag, particle and animation methods are empty, so a drag from
 * start to end touches neither the scratch card nor the particles, and the flags never select a
 * branch here.
 */
#include "game/Template/RustRemover.h"

#include "game/Template/PaintDrag.h"

void RustRemover::OnDragStart() {}
void RustRemover::OnDragMove() {}
void RustRemover::OnDragEnd() {}
void RustRemover::StartParticleEffect() {}
void RustRemover::StopParticleEffect() {}
void RustRemover::PlayRustRemoverAnimation() {}
void RustRemover::StopAllEffects() {}
// Holds a plain return and no co_await or co_yield, so it is an ordinary function that hands back
// an empty-initialised Routine at once, without suspending.
engine::Routine RustRemover::ToggleScratchRoutine() { return {}; }
void RustRemover::Start() {}
// Neither this nor OnDisable stops a routine or clears scratchToggleRoutine.
void RustRemover::OnDestroy() {}
void RustRemover::OnDisable() {}

void RustRemover::Reflect(engine::TypeInfo<RustRemover>& t) {
    t.Base<engine::Component>();
    // PaintDrag is only forward-declared in the header; its full definition is included above.
    t.Field("_paintDrag", &RustRemover::_paintDrag);
    t.Field("rustRemoverAnimator", &RustRemover::rustRemoverAnimator);
    t.Field("rustParticles", &RustRemover::rustParticles);
    t.Field("toolTipCollider", &RustRemover::toolTipCollider);
    t.Field("waterSpray", &RustRemover::waterSpray);
    t.Field("soapHandle", &RustRemover::soapHandle);
    t.Field("_scratchCard", &RustRemover::_scratchCard);
    t.Field("particlePlayInterval", &RustRemover::particlePlayInterval);
    t.Field("lastParticleTime", &RustRemover::lastParticleTime);
    t.Field("isPlayingParticles", &RustRemover::isPlayingParticles);
    t.Field("isAllowToPlayParticles", &RustRemover::isAllowToPlayParticles);
    // The kind flags are independent booleans, so nothing in the type stops two from being true
    // together.
    t.Field("isRustSpray", &RustRemover::isRustSpray);
    t.Field("isMetalScrub", &RustRemover::isMetalScrub);
    t.Field("isWaterSpray", &RustRemover::isWaterSpray);
    t.Field("isGrinder", &RustRemover::isGrinder);
    t.Field("isPaintSpray", &RustRemover::isPaintSpray);
    t.Field("isMirrorSpray", &RustRemover::isMirrorSpray);
    t.Field("isMirrorAirBlower", &RustRemover::isMirrorAirBlower);
    t.Field("isMirrorSoapSpray", &RustRemover::isMirrorSoapSpray);
    t.Field("isToiletBleach", &RustRemover::isToiletBleach);
    t.Field("isToiletFoamSpray", &RustRemover::isToiletFoamSpray);
    t.Field("isToiletSimpleScrub", &RustRemover::isToiletSimpleScrub);
    t.Field("isMirrorSimpleSpray", &RustRemover::isMirrorSimpleSpray);
    t.Field("isSoapHandlePress", &RustRemover::isSoapHandlePress);
    t.Field("alreadyPlayed", &RustRemover::alreadyPlayed);
    // The interval is registered, but the handle scratchToggleRoutine is not, and
    // ToggleScratchRoutine is missing from the methods below.
    t.Field("scratchToggleInterval", &RustRemover::scratchToggleInterval);
    t.Method("OnDragStart", &RustRemover::OnDragStart);
    t.Method("OnDragMove", &RustRemover::OnDragMove);
    t.Method("OnDragEnd", &RustRemover::OnDragEnd);
    t.Method("StartParticleEffect", &RustRemover::StartParticleEffect);
    t.Method("StopParticleEffect", &RustRemover::StopParticleEffect);
    t.Method("PlayRustRemoverAnimation", &RustRemover::PlayRustRemoverAnimation);
    t.Method("StopAllEffects", &RustRemover::StopAllEffects);
}

ENGINE_REGISTER_TYPE(RustRemover, "RustRemover")
