/*
 * Describes the collector for reflection and gives it callbacks that leave touching objects alone.
 */
#include "game/Template/DustpanCollector2D.h"

// A plain function, not a coroutine: it returns a value-initialized Routine at once, and the
// transform is neither scaled nor destroyed.
engine::Routine DustpanCollector2D::SuckInAndDestroy(engine::Ref<engine::Transform>) { return {}; }
void DustpanCollector2D::Awake() {}
void DustpanCollector2D::OnTriggerEnter2D(engine::Collider2D&) {}

void DustpanCollector2D::Reflect(engine::TypeInfo<DustpanCollector2D>& t) {
    t.Base<engine::Component>();
    t.Field("suckDuration", &DustpanCollector2D::suckDuration);
    t.Field("suckScale", &DustpanCollector2D::suckScale);
    t.Field("disablePhysicsBeforeDestroy", &DustpanCollector2D::disablePhysicsBeforeDestroy);
}

ENGINE_REGISTER_TYPE(DustpanCollector2D, "DustpanCollector2D")
