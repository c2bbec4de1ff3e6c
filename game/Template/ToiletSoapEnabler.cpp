/*
 * Registers a trigger component that stores a target reference and a flag, while its trigger
 * handler ignores the collider passed in.
 */
#include "game/Template/ToiletSoapEnabler.h"

void ToiletSoapEnabler::OnTriggerEnter2D(engine::Collider2D&) {}

void ToiletSoapEnabler::Reflect(engine::TypeInfo<ToiletSoapEnabler>& t) {
    t.Base<engine::Component>();
    t.Field("RespectiveSoap", &ToiletSoapEnabler::RespectiveSoap);
    t.Field("isDisabler", &ToiletSoapEnabler::isDisabler);
}

ENGINE_REGISTER_TYPE(ToiletSoapEnabler, "ToiletSoapEnabler")
