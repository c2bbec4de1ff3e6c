/*
 * Moves the spray can after the finger and kills the cockroaches it comes near. A press opens the
 * drag, each drag event moves the can and then measures from it to every bug still walking, and a
 * release closes the drag and silences the spray. The kill that brings killedCount up to the size
 * of AllBugs starts CompleteAfterDelay, which shuts out further input, sends the can away and
 * raises OnComp.
 */
#include "game/FirePlace/BugKillerWork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void BugKillerWork::Awake() { _instance = this; }

void BugKillerWork::Start() { StartRoutine(Begin()); }

engine::Routine BugKillerWork::Begin() {
    cam = engine::Camera::main();
    killedCount = 0;
    isCompleted = false;
    if (Spray && PosIn) engine::tween::Move(*Spray, PosIn->position(), 0.6f).SetEase(Ease::OutBack);
    // Nothing follows this wait; the co_await is what makes the function a coroutine that can
    // return a Routine.
    co_await engine::NextFrame{};
}

void BugKillerWork::OnPointerDown(engine::PointerEventData&) {
    if (isCompleted) return;
    isDragging = true;
    if (SprayParticle && !SprayParticle->isPlaying()) SprayParticle->Play();
    if (SpraySound && !SpraySound->isPlaying()) SpraySound->Play();
}

void BugKillerWork::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || isCompleted || !Spray) return;
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    // The can trails the finger: at 60 frames per second and the default moveSpeed, one event
    // closes 25 / 60, about 42%, of the gap.
    Spray->SetPosition(Vector3::Lerp(Spray->position(), {p.x, p.y, 0}, engine::Time::deltaTime() * moveSpeed));
    // Reach is measured from where the can has got to, not from the finger.
    const Vector3 can = Spray->position();
    for (auto& bug : AllBugs) {
        // DeadBug sets Stopped at once, so a bug that is still playing its death is not counted
        // twice.
        if (!bug || bug->Stopped || !bug->gameObject().activeInHierarchy() || !bug->Bug) continue;
        const Vector3 at = bug->Bug->position();
        // Only x and y count, and a bug exactly at killDistance is hit. The loop goes on after a
        // hit, so one event can kill several.
        if (Vector2::Distance({can.x, can.y}, {at.x, at.y}) > killDistance) continue;
        bug->DeadBug();
        ++killedCount;
        if (killedCount >= static_cast<int>(AllBugs.size())) StartRoutine(CompleteAfterDelay());
    }
}

void BugKillerWork::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    StopSpraying();
}

void BugKillerWork::StopSpraying() {
    if (SprayParticle && SprayParticle->isPlaying()) SprayParticle->Stop();
    if (SpraySound && SpraySound->isPlaying()) SpraySound->Stop();
}

engine::Routine BugKillerWork::CompleteAfterDelay() {
    if (isCompleted) co_return;
    // Set before the wait, so presses and drags are ignored while the spray dies away.
    isCompleted = true;
    StopSpraying();
    co_await engine::WaitSeconds{0.5f};
    if (PosOut && Spray) engine::tween::Move(*Spray, PosOut->position(), 0.6f).SetEase(Ease::InBack);
    engine::Log::Info("✅ All bugs eliminated!");
    // Raised as the can starts its 0.6 s flight out, not when it arrives.
    OnComp.Invoke();
}

void BugKillerWork::Reflect(engine::TypeInfo<BugKillerWork>& t) {
    t.Base<engine::Component>();
    t.Field("Spray", &BugKillerWork::Spray);
    t.Field("PosIn", &BugKillerWork::PosIn);
    t.Field("PosOut", &BugKillerWork::PosOut);
    t.Field("SprayParticle", &BugKillerWork::SprayParticle);
    t.Field("AllBugs", &BugKillerWork::AllBugs);
    t.Field("SpraySound", &BugKillerWork::SpraySound);
    t.Field("killDistance", &BugKillerWork::killDistance);
    t.Field("moveSpeed", &BugKillerWork::moveSpeed);
    t.Field("OnComp", &BugKillerWork::OnComp);
}

ENGINE_REGISTER_TYPE(BugKillerWork, "BugKillerWork")
