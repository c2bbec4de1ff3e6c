#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/Process/ProcessStepUI.h"

// The cobweb step: the player drags the duster onto the web; on contact the
// duster bounces, the web shakes, its pieces fly apart and the duster
// carries the web away.
class WebRemoverWork : public engine::Component {
public:
    static inline engine::Ref<WebRemoverWork> _instance;

    engine::Ref<engine::Transform> Duster;
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::Animator> DusterAnim;       // enabled while the finger is down
    engine::Ref<engine::SpriteRenderer> Dirt_Sp;    // the web
    engine::Ref<engine::Transform> Dirt;            // where the web is measured from
    std::vector<engine::Ref<engine::Transform>> AllBones;
    std::shared_ptr<engine::AudioClip> WebSound;
    engine::CallbackList OnComp;
    engine::Ref<engine::ParticleSystem> dustFX;     // the pieces fly around it
    float cleanDistance = 0.6f;
    float boneFlyDelay = 0.05f;
    float boneFlyTime = 0.4f;
    float moveSpeed = 25.0f;   // unused
    float bounceY = 0.25f;
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isCleaning = false;
    bool isCompleted = false;
    engine::Vector2 offset;
    engine::Vector2 lastPos;
    engine::tween::Handle progressTween;   // unused

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine DirtWork();

    static void Reflect(engine::TypeInfo<WebRemoverWork>& t);

private:
    engine::Routine Begin();
};
