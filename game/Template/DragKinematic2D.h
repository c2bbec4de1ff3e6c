#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

// Drag kinematic 2D (generic tools template): holds its scene data; every operation does nothing.
class DragKinematic2D : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Transform> target;

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeInfo<DragKinematic2D>& t);
};
