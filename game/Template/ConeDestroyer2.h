#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Cone destroyer 2 (kitchen template): holds its scene data; every operation does nothing.
class ConeDestroyer2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> cone1;
    engine::Ref<engine::GameObject> cone2;
    engine::Ref<engine::GameObject> cone3;
    engine::Ref<engine::GameObject> cone4;

    void DestroyCone1();
    void DestroyCone2();
    void DestroyCone3();
    void DestroyCone4();

    static void Reflect(engine::TypeInfo<ConeDestroyer2>& t);
};
