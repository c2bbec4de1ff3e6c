#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasScaler.h"

// Multi rez (effects template): holds its scene data; every operation does nothing.
class MultiRez : public engine::Component {
public:
    engine::Ref<engine::CanvasScaler> canvasObj;

    void Awake() override;

    static void Reflect(engine::TypeInfo<MultiRez>& t);
};
