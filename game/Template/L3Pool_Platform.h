#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

// L3 pool platform (outdoor tools template): holds its scene data; every operation does nothing.
class L3Pool_Platform : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Transform> target;

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeInfo<L3Pool_Platform>& t);
};
