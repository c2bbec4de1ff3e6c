/*
 * Declares a brush that holds its DragController by reference and derives straight from Component,
 * not from Tool as PaintRoller_Wall does.
 */
#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Pieces brush (rug template): holds its scene data; every operation does nothing.
class PiecesBrush_Rug : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<Vantrel::ScratchCardManager> cardManager1;
    engine::Ref<engine::Animator> _animator;
    bool isActive = false;
    engine::Ref<engine::GameObject> effectOb;
    std::shared_ptr<engine::AudioClip> soundClip;
    // Empty until a handler is assigned, and not part of Reflect, so it has to be set from code.
    std::function<void(float)> OnProgress;
    engine::Ref<engine::AudioSource> audioSource;

    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager1);
    // Not an override: the drag callbacks are plain methods, so a caller reaches them through this
    // class or through their entry in Reflect.
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<PiecesBrush_Rug>& t);
};
