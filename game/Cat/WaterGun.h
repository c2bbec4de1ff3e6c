/*
 * Declares a component whose fields fall into settings and object references, surface measures
 * filled by Start, and stroke state that changes while the finger is down. The pointer handlers
 * drive the spray methods, and the scratch progress drives completion.
 */
#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Triangle.h"

// Rinsing the cat: a water gun follows the finger and its hit point washes
// the card away. Has no bar; ends at 0.98 unless CatMud ends the rinse first.
class WaterGun : public engine::Component {
public:
    engine::Ref<Vantrel::ScratchCardManager> _ScratchCardManager;
    // In image pixels, as is lineMinDistance; both feed the accumulated line rule in Spray.
    float brushSpacing = 10.0f;
    float lineMinDistance = 2.0f;
    engine::Ref<engine::Transform> Gun;   // rests at local (0, 0, 0)
    engine::Ref<engine::Transform> WaterHitPoint;
    engine::Ref<engine::GameObject> particle;
    // Share of the remaining way covered per second, clamped per frame: 6 at 0.02 s per frame
    // closes 12% of the gap.
    float toolMoveSpeed = 6.0f;
    std::shared_ptr<engine::AudioClip> SpraySound;
    engine::Ref<engine::Animator> animator;
    engine::CallbackList OnComplete;
    // Goes true once and is not reset by this class; from then on presses and drags do nothing.
    bool isComplete = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    bool isSpraying = false;
    // Meaningful only while hasLastScratch is true.
    engine::Vector2 lastScratchPos;
    bool hasLastScratch = false;
    float accDistance = 0.0f;
    Triangle triangle;
    bool Vibrater = true;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void StartSpray(engine::Vector2 screenPosition);
    void StopSpray();
    void MoveGunWithFinger(engine::Vector2 screenPosition);
    void Spray();
    void OnScratchProgress(float p);
    engine::Routine CompleteRoutine();

    static void Reflect(engine::TypeInfo<WaterGun>& t);

private:
    // True while OnProgress holds this object's handler.
    bool subscribed = false;
};
