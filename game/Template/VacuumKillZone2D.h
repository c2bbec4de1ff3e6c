#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Vacuum kill zone 2D (generic tools template): holds its scene data; every operation does nothing.
class VacuumKillZone2D : public engine::Component {
public:
    std::string trashTag;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<VacuumKillZone2D>& t);
};
