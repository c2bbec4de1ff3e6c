/*
 * Publishes two fields and one empty method by name.
 */
#include "game/Template/Analytics.h"

void Analytics::AbTest() {}
void Analytics::Awake() {}
void Analytics::Start() {}

void Analytics::Reflect(engine::TypeInfo<Analytics>& t) {
    t.Base<engine::Component>();
    // The static members inst and isNewUser are not listed in this table.
    t.Field("rulesRecallTime", &Analytics::rulesRecallTime);
    t.Field("valSt", &Analytics::valSt);
    t.Method("AbTest", &Analytics::AbTest);
}

ENGINE_REGISTER_TYPE(Analytics, "Analytics")
