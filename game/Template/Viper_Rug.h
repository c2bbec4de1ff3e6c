/*
 * Declares a draggable component that is handed a scratch card manager through Init and offers a
 * slot for a progress callback.
 */
#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Viper (rug template): holds its scene data; every operation does nothing.
class Viper_Rug : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;
    bool isActive = false;
    std::shared_ptr<engine::AudioClip> viperClip;
    // Empty until assigned, and calling an empty std::function throws std::bad_function_call, so
    // test it first. Reflect doesn't list it, so it has to be set from C++ code.
    std::function<void(float)> OnProgress;
    // Has no initializer here, so its first value comes from the default construction of Vector3.
    engine::Vector3 startPosition;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Viper_Rug>& t);
};
