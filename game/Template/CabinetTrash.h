#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Cabinet trash (kitchen template): holds its scene data; every operation does nothing.
class CabinetTrash : public engine::Component {
public:
    bool isCabinetLevel = false;
    bool isFridgeLevel = false;
    bool allowScaleReduction = false;
    float scaleReductionAmount = 0.0f;
    engine::Ref<engine::GameObject> smokeTemplate;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<CabinetTrash>& t);
};
