#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/Tool.h"

// Scrapper (chandelier template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Scrapper_Chandeleir : public Tool {
public:
    engine::Ref<engine::Transform> animatorScrapper;
    engine::Ref<engine::GameObject> animatorOb;
    std::shared_ptr<engine::AudioClip> _clip;
    std::function<void()> OnProgress;

    void ScrapStain(engine::Ref<engine::Transform> target);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Scrapper_Chandeleir>& t);
};
