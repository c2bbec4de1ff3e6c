#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

// Dirty grill (kitchen template): holds its scene data; every operation does nothing.
class DirtyGrill : public engine::Component {
public:
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::BoxCollider2D> grillCollider;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<DirtyGrill>& t);
};
