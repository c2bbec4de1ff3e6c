#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/Template/TemplateEnums.h"

// Room component SO (generic template): a data asset whose operations do nothing.
class RoomComponentSO : public engine::Asset {
public:
    DrawingRoomComponentType itemType{};
    RoomType roomType{};
    int lockId = 0;

    void Init();
    void SetLockID(int id);
    void Reset();
    int LockID() const;
    std::string Key() const;

    static void Reflect(engine::TypeInfo<RoomComponentSO>& t);
};
