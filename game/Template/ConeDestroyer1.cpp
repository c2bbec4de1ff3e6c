/*
 * Pairs two object references with two parameterless methods, and lists both pairs by name for the
 * reflection system.
 */
#include "game/Template/ConeDestroyer1.h"

void ConeDestroyer1::DestroyCone1() {}
void ConeDestroyer1::DestroyCone2() {}

void ConeDestroyer1::Reflect(engine::TypeInfo<ConeDestroyer1>& t) {
    t.Base<engine::Component>();
    t.Field("cone1", &ConeDestroyer1::cone1);
    t.Field("cone2", &ConeDestroyer1::cone2);
    t.Method("DestroyCone1", &ConeDestroyer1::DestroyCone1);
    t.Method("DestroyCone2", &ConeDestroyer1::DestroyCone2);
}

ENGINE_REGISTER_TYPE(ConeDestroyer1, "ConeDestroyer1")
