#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Piece (rug template): holds its scene data; every operation does nothing.
class Piece_Rug : public engine::Component {
public:
    float _speed = 0.0f;
    engine::Vector3 targetPosition;

    void SetInitPosition(engine::Ref<engine::Transform> parent, float radius);
    void PlaceItem();
    float GetTime(engine::Vector3 startPos, engine::Vector3 endPos, float moveSpeed);

    static void Reflect(engine::TypeInfo<Piece_Rug>& t);
};
