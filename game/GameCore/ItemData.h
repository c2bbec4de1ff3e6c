#pragma once
#include <string>

#include "engine/core/Reflect.h"

// One item of a room, restored in a scene of its own. Shared by every
// manager that refers to the same file.
class ItemData : public engine::Asset {
public:
    // Suffix of the item's keys; the same text is set on its buttons and room object.
    std::string id;
    // Run-time completion flag, kept by LevelManager; the file gives its start value.
    bool isCompleted = false;

    static void Reflect(engine::TypeInfo<ItemData>& t);
};
