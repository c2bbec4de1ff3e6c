#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Material.h"

// Ink drip time driver (effects template): holds its scene data; every operation does nothing.
class InkDripTimeDriver : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;
    bool useUnscaledTime = false;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<InkDripTimeDriver>& t);
};
