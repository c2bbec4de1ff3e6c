#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

// Grout area (shower area template): holds its scene data; every operation does nothing.
class GroutArea : public engine::Component {
public:
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::BoxCollider2D> potCollider;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<GroutArea>& t);
};
