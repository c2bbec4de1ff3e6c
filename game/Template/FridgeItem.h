#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Fridge item (kitchen template): holds its scene data; every operation does nothing.
class FridgeItem : public engine::Component {
public:
    int Id = 0;
    engine::Ref<engine::GameObject> fillState;
    engine::Ref<engine::GameObject> mockUpState;

    void EnableIcon(engine::Ref<engine::GameObject> obj);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<FridgeItem>& t);
};
