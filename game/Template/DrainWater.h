#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

class Plunger;

// Drain water (kitchen template): holds its scene data; every operation does nothing.
class DrainWater : public engine::Component {
public:
    engine::Ref<Plunger> plungerRef;
    engine::Ref<engine::GameObject> tutorialThumb;
    engine::Ref<engine::BoxCollider2D> watterPlungeCollider;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<DrainWater>& t);
};
