#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

class PlungerToilet;

// Drain water toilet (bathroom template): holds its scene data; every operation does nothing.
class DrainWaterToilet : public engine::Component {
public:
    engine::Ref<PlungerToilet> plungerRef;
    engine::Ref<engine::GameObject> tutorialThumb;
    engine::Ref<engine::BoxCollider2D> watterPlungeCollider;

    void OnMouseDown() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<DrainWaterToilet>& t);
};
