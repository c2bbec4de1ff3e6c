/*
 * Publishes the settings of a net that gathers debris, with operations that return at once or give
 * back a default value. A trigger contact does not lead on to StartDebrisCollection, nor that to
 * CollectDebrisSequence, so no chain of calls runs between them. Reflect lists the tuning values,
 * scene references and three of the operations.
 */
#include "game/Template/NetDebrisCollector.h"
#include "game/Template/Draggable.h"

void NetDebrisCollector::StartDebrisCollection(engine::Ref<engine::GameObject>) {}
// An ordinary function that returns a default Routine, not a coroutine body. Adding co_await,
// co_yield or co_return turns it into one, and the plain return must then go, because a coroutine
// cannot contain it.
engine::Routine NetDebrisCollector::CollectDebrisSequence(engine::Ref<engine::GameObject>) { return {}; }
void NetDebrisCollector::EnableDraggingOfNetAgain() {}
void NetDebrisCollector::EnableDisableWater(bool) {}
// Answers false without reading the isCollecting field, so the two can differ: with the field set
// to true the call still returns false.
bool NetDebrisCollector::IsCollecting() { return false; }
void NetDebrisCollector::Start() {}
// The collider is not compared with debrisLayer or debrisTag, so every contact is treated alike.
void NetDebrisCollector::OnTriggerEnter2D(engine::Collider2D&) {}
void NetDebrisCollector::OnDestroy() {}

void NetDebrisCollector::Reflect(engine::TypeInfo<NetDebrisCollector>& t) {
    t.Base<engine::Component>();
    t.Field("pickupAnimationDuration", &NetDebrisCollector::pickupAnimationDuration);
    t.Field("debrisFloatUpDistance", &NetDebrisCollector::debrisFloatUpDistance);
    t.Field("debrisFloatSpeed", &NetDebrisCollector::debrisFloatSpeed);
    t.Field("netCenter", &NetDebrisCollector::netCenter);
    t.Field("splashEffect", &NetDebrisCollector::splashEffect);
    t.Field("waterSplashTemplate", &NetDebrisCollector::waterSplashTemplate);
    t.Field("debrisLayer", &NetDebrisCollector::debrisLayer);
    t.Field("debrisTag", &NetDebrisCollector::debrisTag);
    t.Field("floatUpEase", &NetDebrisCollector::floatUpEase);
    t.Field("collectEase", &NetDebrisCollector::collectEase);
    t.Field("rotationSpeed", &NetDebrisCollector::rotationSpeed);
    t.Field("debrisSortingOrder", &NetDebrisCollector::debrisSortingOrder);
    t.Field("debrisScaleMultiplier", &NetDebrisCollector::debrisScaleMultiplier);
    t.Field("maxRandomRotation", &NetDebrisCollector::maxRandomRotation);
    t.Field("isCollecting", &NetDebrisCollector::isCollecting);
    t.Field("netDraggable", &NetDebrisCollector::netDraggable);
    t.Field("NetDragCollider", &NetDebrisCollector::NetDragCollider);
    t.Field("originalWater", &NetDebrisCollector::originalWater);
    t.Field("splashWater", &NetDebrisCollector::splashWater);
    // CollectDebrisSequence and IsCollecting, which return values, have no entry here.
    t.Method("StartDebrisCollection", &NetDebrisCollector::StartDebrisCollection);
    t.Method("EnableDraggingOfNetAgain", &NetDebrisCollector::EnableDraggingOfNetAgain);
    t.Method("EnableDisableWater", &NetDebrisCollector::EnableDisableWater);
}

ENGINE_REGISTER_TYPE(NetDebrisCollector, "NetDebrisCollector")
