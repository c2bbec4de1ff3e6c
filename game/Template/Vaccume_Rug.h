/*
 * Declares a draggable component that refers to a drag controller and a scratch card manager.
 */
#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Vaccume (rug template): holds its scene data; every operation does nothing.
class Vaccume_Rug : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    bool isActive = false;
    std::shared_ptr<engine::AudioClip> vaccumeClip;
    // Not reflected, so it can be assigned only from C++. It starts empty, and calling an empty
    // std::function throws std::bad_function_call.
    std::function<void(float)> OnProgress;
    engine::Vector3 startPosition;

    // The parameter has the same name as the field, so a body that uses this name must write
    // this->cardManager to reach the member.
    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Vaccume_Rug>& t);
};
