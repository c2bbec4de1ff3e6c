#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Toilet soap enabler (bathroom template): holds its scene data; every operation does nothing.
class ToiletSoapEnabler : public engine::Component {
public:
    engine::Ref<engine::GameObject> RespectiveSoap;
    bool isDisabler = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<ToiletSoapEnabler>& t);
};
