/*
 * Registers a component with a timer value and a start flag, whose operations destroy nothing.
 */
#include "game/Template/ObjectDestroyer.h"

// DestroyThisObject(5.0f) returns at once: no countdown starts, and timerForDestory is not
// updated.
void ObjectDestroyer::DestroyThisObject(float) {}
void ObjectDestroyer::Start() {}

void ObjectDestroyer::Reflect(engine::TypeInfo<ObjectDestroyer>& t) {
    t.Base<engine::Component>();
    t.Field("timerForDestory", &ObjectDestroyer::timerForDestory);
    t.Field("isAllowToDestoryAtStart", &ObjectDestroyer::isAllowToDestoryAtStart);
    t.Method("DestroyThisObject", &ObjectDestroyer::DestroyThisObject);
}

ENGINE_REGISTER_TYPE(ObjectDestroyer, "ObjectDestroyer")
