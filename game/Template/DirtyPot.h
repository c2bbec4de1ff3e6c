#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

// Dirty pot (kitchen template): holds its scene data; every operation does nothing.
class DirtyPot : public engine::Component {
public:
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::BoxCollider2D> potCollider;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<DirtyPot>& t);
};
