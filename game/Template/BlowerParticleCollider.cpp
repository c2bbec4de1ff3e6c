/*
 * Implements the collider's operations as empty bodies and exposes its tuning values and
 * references through reflection. A trigger contact ends inside its callback and is not passed on
 * to the other methods.
 */
#include "game/Template/BlowerParticleCollider.h"

#include "game/Template/Draggable.h"
#include "game/Template/StoveState_BlowTheTrash.h"

// The reference is neither named nor dereferenced, so a null one gives the same result as a valid
// one.
void BlowerParticleCollider::StartBlowingTrash(engine::Ref<engine::GameObject>) {}
void BlowerParticleCollider::DisableDraggingOfBlower() {}
// Ignores which collider arrived, so repeated contacts with the same object leave no trace in this
// component.
void BlowerParticleCollider::OnTriggerEnter2D(engine::Collider2D&) {}
void BlowerParticleCollider::Start() {}

void BlowerParticleCollider::Reflect(engine::TypeInfo<BlowerParticleCollider>& t) {
    t.Base<engine::Component>();
    t.Field("initialResistanceForce", &BlowerParticleCollider::initialResistanceForce);
    t.Field("maxBlowForce", &BlowerParticleCollider::maxBlowForce);
    t.Field("resistanceDuration", &BlowerParticleCollider::resistanceDuration);
    t.Field("blowAwayDuration", &BlowerParticleCollider::blowAwayDuration);
    t.Field("maxBlowDistance", &BlowerParticleCollider::maxBlowDistance);
    t.Field("randomAngleRange", &BlowerParticleCollider::randomAngleRange);
    t.Field("stateManager", &BlowerParticleCollider::stateManager);
    t.Field("blowDraggable", &BlowerParticleCollider::blowDraggable);
    t.Field("blowCollider", &BlowerParticleCollider::blowCollider);
    // Registers the two operations the class adds itself; Start and OnTriggerEnter2D are overrides
    // and are not listed.
    t.Method("StartBlowingTrash", &BlowerParticleCollider::StartBlowingTrash);
    t.Method("DisableDraggingOfBlower", &BlowerParticleCollider::DisableDraggingOfBlower);
}

ENGINE_REGISTER_TYPE(BlowerParticleCollider, "BlowerParticleCollider")
