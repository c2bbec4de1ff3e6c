#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// No-network dialogue (shell template): holds its scene data; every operation does nothing.
class InternetConnectivityCheck : public engine::Component {
public:
    engine::Ref<engine::GameObject> NoNetworkDialogue;
    bool isNoNetwrokDialogueOpen = false;
    bool hasPausedGame = false;

    engine::Routine CheckForConnectivity();
    void OnClickOKtoCheckConnection();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<InternetConnectivityCheck>& t);
};
