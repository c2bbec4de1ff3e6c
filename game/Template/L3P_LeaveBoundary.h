#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class L3_Path;

// L3P leave boundary (outdoor tools template): holds its scene data; every operation does nothing.
class L3P_LeaveBoundary : public engine::Component {
public:
    engine::Ref<L3_Path> _pathScript;
    int leavesToCollect = 0;
    int counter = 0;
    bool hasCompleted = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3P_LeaveBoundary>& t);
};
