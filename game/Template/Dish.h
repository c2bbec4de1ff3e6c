#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class RemoveDishes;

// Dish (bathroom template): holds its scene data; every operation does nothing.
class Dish : public engine::Component {
public:
    engine::Ref<RemoveDishes> removeDishRef;
    bool isWallCloths = false;
    bool isWallRod = false;
    engine::Ref<engine::GameObject> tutorialThumbRob;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<Dish>& t);
};
