/*
 * Declares a component made of data alone, with a static Reflect that describes its members.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// Fill position (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_FillPosition : public engine::Component {
public:
    float sprayTime = 0.0f;
    // The Ref members have no initializer here, unlike the floats and the flag, so their starting
    // value is whatever Ref's default constructor sets.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _renderer;
    float AnimationTime = 0.0f;
    bool isCompleted = false;

    static void Reflect(engine::TypeInfo<Aquarium_FillPosition>& t);
};
