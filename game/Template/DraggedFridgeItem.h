#pragma once
#include "engine/core/Reflect.h"

// Dragged fridge item (kitchen template): holds its scene data; every operation does nothing.
class DraggedFridgeItem : public engine::Component {
public:
    int id = 0;

    static void Reflect(engine::TypeInfo<DraggedFridgeItem>& t);
};
