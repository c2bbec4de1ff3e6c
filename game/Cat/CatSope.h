/*
 * Keeps the settings of the soaping step next to its running state. The scene data supplies the
 * references and tuning values, Start works out the card geometry, and the pointer handlers share
 * the stroke fields from one event to the next.
 */
#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Triangle.h"
#include "game/Process/ProcessStepUI.h"

// Soaping the cat: the player rubs a sponge over the cat's card, which lays
// the soap back (Restore) or rubs it away (Erase). Ends at progressValue.
class CatSope : public engine::Component {
public:
    // Required: Start and OnDrag use its Card without a test.
    engine::Ref<Vantrel::ScratchCardManager> _ScratchCardManager;
    float brushSpacing = 10.0f;
    float lineMinDistance = 2.0f;
    // Compared with the card's raw progress and not with the bar: Erase ends at or above it,
    // Restore at or below it.
    float progressValue = 0.7f;
    engine::Ref<engine::Transform> Sponge;
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::ParticleSystem> Particles;
    std::shared_ptr<engine::AudioClip> rubClip;
    engine::CallbackList OnComp;
    engine::Ref<engine::Animator> animator;   // the sponge's; on only while scrubbing
    engine::Ref<engine::SpriteRenderer> visual;
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<engine::Camera> mainCam;
    bool isScrubbing = false;
    // Goes true once and is never reset; from then on presses, drags and progress reports are
    // ignored.
    bool isCompleted = false;
    // This flag, the last position and the distance travel together as one stroke's state.
    bool hasLastScratch = false;
    engine::Vector2 lastScratchPos;
    float accDistance = 0.0f;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    Triangle triangle;
    // Picks the direction of the end test and the bar, and whether `visual` fades at the end.
    Vantrel::ScratchCard::ScratchMode scatchMode = Vantrel::ScratchCard::ScratchMode::Restore;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void MaskProgress(float p);
    engine::Routine CompleteRoutine();

    static void Reflect(engine::TypeInfo<CatSope>& t);
};
