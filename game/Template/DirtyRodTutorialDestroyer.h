#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Dirty rod tutorial destroyer (bathroom template): holds its scene data; every operation does nothing.
class DirtyRodTutorialDestroyer : public engine::Component {
public:
    engine::Ref<engine::GameObject> TutorialThumb;

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<DirtyRodTutorialDestroyer>& t);
};
