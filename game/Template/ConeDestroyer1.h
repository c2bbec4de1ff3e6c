#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Cone destroyer 1 (kitchen template): holds its scene data; every operation does nothing.
class ConeDestroyer1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> cone1;
    engine::Ref<engine::GameObject> cone2;

    void DestroyCone1();
    void DestroyCone2();

    static void Reflect(engine::TypeInfo<ConeDestroyer1>& t);
};
