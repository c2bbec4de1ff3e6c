#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Object destroyer (generic tools template): holds its scene data; every operation does nothing.
class ObjectDestroyer : public engine::Component {
public:
    float timerForDestory = 0.0f;
    bool isAllowToDestoryAtStart = false;

    void DestroyThisObject(float timer);

    void Start() override;

    static void Reflect(engine::TypeInfo<ObjectDestroyer>& t);
};
