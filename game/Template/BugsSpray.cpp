/*
 * Supplies the spray component's operations and its reflection table. The input, trigger and frame
 * callbacks return immediately, so none of them leads to a spray, a bug search or an exit. Reflect
 * makes the settings, references and flags available by name, along with six of the operations.
 */
#include "game/Template/BugsSpray.h"

#include "game/Template/Draggable.h"
#include "game/Template/SinkState_BugSpray.h"

void BugsSpray::TrySpray() {}
void BugsSpray::StartSpray() {}
void BugsSpray::StopSpray() {}
void BugsSpray::CheckForBugsInSpray() {}
void BugsSpray::HandleBugDeath(engine::Ref<engine::GameObject>) {}
// There is no co_await, co_yield or co_return here, so this is an ordinary function: it runs to
// its end on the call and hands back a default Routine. The bug reference is not touched.
engine::Routine BugsSpray::BugDeathAnimation(engine::Ref<engine::GameObject>) { return {}; }
void BugsSpray::StartSprayExitAnimation() {}
void BugsSpray::Start() {}
void BugsSpray::Update() {}
void BugsSpray::OnTriggerStay2D(engine::Collider2D&) {}
void BugsSpray::OnTriggerEnter2D(engine::Collider2D&) {}

// contactFilter is the one instance field without an entry, so it cannot be set through this
// table.
void BugsSpray::Reflect(engine::TypeInfo<BugsSpray>& t) {
    t.Base<engine::Component>();
    t.Field("sprayParticleSystem", &BugsSpray::sprayParticleSystem);
    t.Field("sprayDuration", &BugsSpray::sprayDuration);
    t.Field("sprayCooldown", &BugsSpray::sprayCooldown);
    t.Field("sprayCollider", &BugsSpray::sprayCollider);
    t.Field("checkRadius", &BugsSpray::checkRadius);
    t.Field("sprayAnimator", &BugsSpray::sprayAnimator);
    t.Field("bugDeathAnimationDuration", &BugsSpray::bugDeathAnimationDuration);
    t.Field("bugFlyUpDistance", &BugsSpray::bugFlyUpDistance);
    t.Field("bugFlyOutSpeed", &BugsSpray::bugFlyOutSpeed);
    t.Field("bugLayer", &BugsSpray::bugLayer);
    t.Field("isSpraying", &BugsSpray::isSpraying);
    t.Field("lastSprayTime", &BugsSpray::lastSprayTime);
    t.Field("sinkState", &BugsSpray::sinkState);
    t.Field("isExiting", &BugsSpray::isExiting);
    t.Field("sprayDrag", &BugsSpray::sprayDrag);
    t.Field("isSinkLevel", &BugsSpray::isSinkLevel);
    t.Field("isFidgeLevel", &BugsSpray::isFidgeLevel);
    t.Method("TrySpray", &BugsSpray::TrySpray);
    t.Method("StartSpray", &BugsSpray::StartSpray);
    t.Method("StopSpray", &BugsSpray::StopSpray);
    t.Method("CheckForBugsInSpray", &BugsSpray::CheckForBugsInSpray);
    // HandleBugDeath is registered but BugDeathAnimation, which returns a Routine, is not.
    t.Method("HandleBugDeath", &BugsSpray::HandleBugDeath);
    t.Method("StartSprayExitAnimation", &BugsSpray::StartSprayExitAnimation);
}

ENGINE_REGISTER_TYPE(BugsSpray, "BugsSpray")
