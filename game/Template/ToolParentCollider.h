#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Tool parent collider (generic tools template): holds its scene data; every operation does nothing.
class ToolParentCollider : public engine::Component {
public:
    engine::Ref<engine::Collider2D> colliderTool;

    void EnableCollider();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<ToolParentCollider>& t);
};
