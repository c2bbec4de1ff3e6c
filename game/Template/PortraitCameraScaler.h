#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Portrait camera scaler (effects template): holds its scene data; every operation does nothing.
class PortraitCameraScaler : public engine::Component {
public:
    float referenceWidth = 0.0f;
    float orthographicSizeForReferenceWidth = 0.0f;

    void Start() override;

    static void Reflect(engine::TypeInfo<PortraitCameraScaler>& t);
};
