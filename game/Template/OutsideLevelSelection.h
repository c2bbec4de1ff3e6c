#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Outside level selection (menus template): holds its scene data; every operation does nothing.
class OutsideLevelSelection : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<OutsideLevelSelection>& t);
};
