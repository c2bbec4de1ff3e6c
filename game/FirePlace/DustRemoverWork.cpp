/*
 * Lets a duster wipe one patch of dirt until it is almost transparent. Pointer events only set
 * isDragging and targetPos; FixedUpdate moves the duster and, close to the patch, has DoClean
 * lower dirtAlpha. CompleteClean then locks the step, sends the duster to posOut and raises
 * OnCompletelyCleaned when that move ends.
 */
#include "game/FirePlace/DustRemoverWork.h"

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/ScratchBrush.h"

using engine::Vector2;
using engine::Vector3;

void DustRemoverWork::Start() {
    if (dirtSprite) dirtAlpha = dirtSprite->color.a;
    if (duster && posIn) engine::tween::Move(*duster, posIn->position(), 0.6f);
}

void DustRemoverWork::OnPointerDown(engine::PointerEventData& e) {
    if (isCompleted) return;
    isDragging = true;
    UpdateTargetPos(e);
}

void DustRemoverWork::OnDrag(engine::PointerEventData& e) {
    if (isCompleted) return;
    UpdateTargetPos(e);
}

void DustRemoverWork::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    StopCleaning();
}

void DustRemoverWork::UpdateTargetPos(engine::PointerEventData& e) {
    engine::Camera* main = engine::Camera::main();
    if (!main || !duster) return;
    const Vector3 p = main->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    targetPos = {p.x, p.y, duster->position().z};
}

void DustRemoverWork::FixedUpdate() {
    if (!isDragging || !duster) return;
    duster->SetPosition(ScratchBrush::Follow(duster->position(), targetPos, followSpeed, engine::Time::fixedDeltaTime()));
    const Vector3 d = duster->position();
    const Vector3 patch = transform().position();
    // Out of range only the effects stop; dirtAlpha keeps its value, so wiping resumes where it
    // left off.
    if (Vector2::Distance({d.x, d.y}, {patch.x, patch.y}) <= cleanDistance) DoClean();
    else StopCleaning();
}

void DustRemoverWork::DoClean() {
    if (!dirtSprite) return;
    isCleaning = true;
    // At the default 0.5 per second, a patch starting at alpha 1 needs about 1.9 s of contact to
    // reach the 0.05 cut-off.
    dirtAlpha = engine::Mathf::Clamp01(dirtAlpha - cleanSpeed * engine::Time::fixedDeltaTime());
    dirtSprite->color.a = dirtAlpha;
    if (cleanFX && !cleanFX->isPlaying()) cleanFX->Play();
    if (dirtAlpha <= 0.05f) CompleteClean();
}

// Runs on each physics step spent out of range as well as on release, hence the isPlaying tests.
void DustRemoverWork::StopCleaning() {
    isCleaning = false;
    if (cleanFX && cleanFX->isPlaying()) cleanFX->Stop();
    if (cleanSound && cleanSound->isPlaying()) cleanSound->Stop();
}

void DustRemoverWork::CompleteClean() {
    if (isCompleted) return;
    isCompleted = true;
    isDragging = false;
    // Up to 0.05 of alpha is left at this point, so the renderer is switched off to hide the rest.
    if (dirtSprite) dirtSprite->SetEnabled(false);
    StopCleaning();
    if (!duster || !posOut) return;
    // The component may be gone before the half second is over, so the callback tests a Ref rather
    // than relying on this.
    engine::Ref<DustRemoverWork> self = this;
    engine::tween::Move(*duster, posOut->position(), 0.5f).OnComplete([self] {
        if (self) self->OnCompletelyCleaned.Invoke();
    });
}

void DustRemoverWork::Reflect(engine::TypeInfo<DustRemoverWork>& t) {
    t.Base<engine::Component>();
    t.Field("posIn", &DustRemoverWork::posIn);
    t.Field("posOut", &DustRemoverWork::posOut);
    t.Field("duster", &DustRemoverWork::duster);
    t.Field("dirtSprite", &DustRemoverWork::dirtSprite);
    t.Field("cleanFX", &DustRemoverWork::cleanFX);
    t.Field("cleanSound", &DustRemoverWork::cleanSound);
    t.Field("OnCompletelyCleaned", &DustRemoverWork::OnCompletelyCleaned);
    t.Field("followSpeed", &DustRemoverWork::followSpeed);
    t.Field("cleanDistance", &DustRemoverWork::cleanDistance);
    t.Field("cleanSpeed", &DustRemoverWork::cleanSpeed);
    t.Field("dustLayer", &DustRemoverWork::dustLayer);
    t.Field("dirtAlpha", &DustRemoverWork::dirtAlpha);
}

ENGINE_REGISTER_TYPE(DustRemoverWork, "DustRemoverWork")
