#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

// The dust step: the duster follows the finger (in physics steps) and the
// dust patch under the step's own object fades while the duster is on it.
class DustRemoverWork : public engine::Component {
public:
    engine::Ref<engine::Transform> posIn;
    engine::Ref<engine::Transform> posOut;
    engine::Ref<engine::Transform> duster;
    engine::Ref<engine::SpriteRenderer> dirtSprite;
    engine::Ref<engine::ParticleSystem> cleanFX;
    engine::Ref<engine::AudioSource> cleanSound;   // only ever stopped
    engine::CallbackList OnCompletelyCleaned;
    float followSpeed = 25.0f;
    float cleanDistance = 0.6f;
    float cleanSpeed = 0.5f;   // alpha per second
    int dustLayer = 0;         // unused
    bool isDragging = false;
    bool isCleaning = false;
    engine::Vector3 targetPos;
    float dirtAlpha = 1.0f;
    bool isCompleted = false;

    void Start() override;
    void FixedUpdate() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void DoClean();
    void StopCleaning();
    void CompleteClean();
    void UpdateTargetPos(engine::PointerEventData& e);

    static void Reflect(engine::TypeInfo<DustRemoverWork>& t);
};
