#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Gum_Rug;

// Gum scrapper (rug template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class GumScrapper_Rug : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Transform> pivotPoint;
    float moveSpeed = 0.0f;
    std::shared_ptr<engine::AudioClip> removeClip;
    int sortingOrder = 0;
    std::string sortinglayer;
    std::function<void()> HideHint;
    std::function<void()> OnProgress;

    void ScrapStain(engine::Ref<Gum_Rug> targetGum);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<GumScrapper_Rug>& t);
};
