#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Marks a room scene; it does nothing itself.
class RoomManager : public engine::Component {
public:
    static void Reflect(engine::TypeInfo<RoomManager>& t);
};
