#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Trash piece 2D (generic tools template): holds its scene data; every operation does nothing.
class TrashPiece2D : public engine::Component {
public:
    bool IsCollected = false;
    bool IsBeingSucked = false;

    void OnDisable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<TrashPiece2D>& t);
};
