#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// Cabinet vacuum (kitchen template): holds its scene data; every operation does nothing.
class CabinetVacuum : public engine::Component {
public:
    engine::Vector3 originalPosition;

    void returnBackToOriginalPosition();

    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(engine::TypeInfo<CabinetVacuum>& t);
};
