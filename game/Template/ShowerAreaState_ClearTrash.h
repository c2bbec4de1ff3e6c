#pragma once
#include "engine/core/Reflect.h"

// Shower area state clear trash (shower area template): holds its scene data; every operation does nothing.
class ShowerAreaState_ClearTrash : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ShowerAreaState_ClearTrash>& t);
};
