#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"

// Dust remover (living-room wall template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class DustRemover_Wall : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::GameObject> effectOb;
    std::shared_ptr<engine::AudioClip> _machinePlayClip;
    std::function<void(float)> OnProgress;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void Start() override;

    static void Reflect(engine::TypeInfo<DustRemover_Wall>& t);
};
