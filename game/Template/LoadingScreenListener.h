#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Loading screen listener (panel listeners template): holds its scene data; every operation does nothing.
class LoadingScreenListener : public engine::Component {
public:
    engine::Ref<engine::GameObject> DirtyState;
    engine::Ref<engine::GameObject> GlowingState;
    engine::Ref<engine::GameObject> CleanState;
    engine::Ref<engine::GameObject> Broom;

    engine::Routine LoadingRoutine();
    void LoadAnotherScene();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<LoadingScreenListener>& t);
};
