#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Scene 1 lightning (effects template): holds its scene data; every operation does nothing.
class Scene1_Lightning : public engine::Component {
public:
    float xPos = 0.0f;

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Scene1_Lightning>& t);
};
