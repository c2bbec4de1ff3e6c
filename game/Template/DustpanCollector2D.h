#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Dustpan collector 2D (generic tools template): holds its scene data; every operation does nothing.
class DustpanCollector2D : public engine::Component {
public:
    float suckDuration = 0.0f;
    engine::Vector3 suckScale;
    bool disablePhysicsBeforeDestroy = false;

    engine::Routine SuckInAndDestroy(engine::Ref<engine::Transform> trash);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<DustpanCollector2D>& t);
};
