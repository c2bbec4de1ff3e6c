#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"

// Wood polisher (aquarium template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Aquarium_WoodPolisher : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    engine::Ref<engine::Transform> _matchineTr;
    engine::Ref<engine::Transform> _brushTr;
    engine::Ref<engine::GameObject> effectOb;
    std::shared_ptr<engine::AudioClip> buffingClip;
    engine::tween::Handle brushTween;
    std::function<void(float)> OnProgress;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager);
    void GetsActiveAfterDelay();
    void SetEffect(bool isCleaning);
    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Aquarium_WoodPolisher>& t);
};
