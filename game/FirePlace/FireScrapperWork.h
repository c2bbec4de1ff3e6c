#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/Process/ProcessStepUI.h"

// The fungus step: the scraper follows the finger, tilting with its speed;
// each spot it reaches is scraped off (its pieces drop) and carried away.
// Every spot needs a new press.
class FireScrapperWork : public engine::Component {
public:
    engine::Ref<engine::Transform> scrapper;
    engine::Ref<engine::Transform> posIn;
    engine::Ref<engine::Transform> posOut;
    std::vector<engine::Ref<engine::SpriteRenderer>> fungusList;   // still to clean
    std::shared_ptr<engine::AudioClip> scrapperSound;
    engine::CallbackList OnComp;
    engine::Ref<engine::GameObject> dragHint;
    float cleanDistance = 0.5f;
    float boneMoveTime = 0.4f;
    float delayBetweenBones = 0.05f;
    float toolScrapeY = 0.25f;   // unused: the scrape starts 0.8 below the spot
    float swingAmount = 10.0f;   // degrees
    float swingSmooth = 10.0f;
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isScraping = false;
    int cleanedCount = 0;
    bool isCompleted = false;
    engine::Vector2 offset;
    engine::Vector2 lastPos;
    engine::Vector2 velocity;
    int totalFungus = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine CleanFungus(engine::Ref<engine::SpriteRenderer> fungus);

    static void Reflect(engine::TypeInfo<FireScrapperWork>& t);
};
