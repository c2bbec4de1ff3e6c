#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Scene3_Insects;

// The insect spray: while pressed it sprays; an insect kept in the spray
// for sprayDuration seconds (in one go or in several) dies. Done at
// totalInsects kills.
class Window_InsectSpray : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::GameObject> particleOb;   // the spray cloud
    std::shared_ptr<engine::AudioClip> sprayClip;
    std::shared_ptr<engine::AudioClip> killClip;
    float moveSpeed = 15.0f;   // follow factor
    float sprayDuration = 1.5f;
    float totalInsects = 5.0f;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    bool isSpraying = false;
    engine::Ref<Scene3_Insects> currentInsect;
    int killedInsect = 0;
    std::vector<engine::Ref<Scene3_Insects>> insectsArr;   // the insects whose hints it starts

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    void OnDraggingEnd() override;
    void Disable() override;

    void StartSpray();
    void StopSpray();
    void KillInsect(Scene3_Insects& insect);

    static void Reflect(engine::TypeInfo<Window_InsectSpray>& t);
};
