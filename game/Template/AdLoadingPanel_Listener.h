#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Panel shown while an ad loads (shell template): holds its scene data; every operation does nothing.
class AdLoadingPanel_Listener : public engine::Component {
public:
    engine::Ref<engine::GameObject> DirtyState;
    engine::Ref<engine::GameObject> GlowingState;
    engine::Ref<engine::GameObject> CleanState;
    engine::Ref<engine::GameObject> Broom;
    bool isAllowToShowADD = false;

    void EnableGlowingState();
    engine::Routine LoadingRoutine();
    void AdsLoading();
    void MustDeactivatePanel();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<AdLoadingPanel_Listener>& t);
};
