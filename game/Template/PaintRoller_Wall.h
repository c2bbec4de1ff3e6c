/*
 * Declares a roller with two scratch card managers, speed and height limits, two sound clips and a
 * progress callback, on top of what Tool provides.
 */
#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/Tool.h"

// Paint roller (living-room wall template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class PaintRoller_Wall : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager1;
    engine::Ref<Vantrel::ScratchCardManager> cardManager2;
    engine::Ref<engine::GameObject> effectOb;
    engine::Ref<engine::Transform> _anim;
    float animationSpeed = 0.0f;
    float minSpeed = 0.0f;
    float _speed = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    std::shared_ptr<engine::AudioClip> selectAudClip;
    std::shared_ptr<engine::AudioClip> buffingAudClip;
    // Starts empty, and calling an empty std::function throws bad_function_call, so test it before
    // invoking it.
    std::function<void(float)> OnProgress;
    engine::Vector3 lastPos;
    engine::Ref<engine::AudioSource> audioSource;
    float lerpProgress = 0.0f;

    // The first two parameters hide the fields of the same name; a body that stores them must
    // write this->cardManager1 and this->cardManager2.
    void Init(engine::Ref<Vantrel::ScratchCardManager> cardManager1, engine::Ref<Vantrel::ScratchCardManager> cardManager2, std::shared_ptr<engine::AudioClip> selectClip, std::shared_ptr<engine::AudioClip> buffing);
    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 pos) override;
    // An override replaces the Tool version instead of adding to it; Tool's own code runs only if
    // the body calls Tool::OnDraggingEnd().
    void OnDraggingEnd() override;
    void SetRollerLineAnimation(float speed, bool isMovingUpward);
    void Disable() override;

    static void Reflect(engine::TypeInfo<PaintRoller_Wall>& t);
};
