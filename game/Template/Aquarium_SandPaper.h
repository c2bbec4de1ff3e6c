/*
 * Declares a component with a drag controller, a collider and start values, plus the drag, reset
 * and trigger entry points that go with them. The drag handlers are not overrides, so a direct
 * call to them needs this concrete type.
 */
#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragController.h"

// Sand paper (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_SandPaper : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::GameObject> particleOb;
    // Starts null. Once set, it shares ownership, so the clip lives at least as long as this
    // member holds it.
    std::shared_ptr<engine::AudioClip> removeClip;
    float moveSpeed = 0.0f;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;
    bool isActive = false;
    std::function<void()> OnProgress;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 pos);
    void OnDraggingEnd();
    void IsDraggable(bool isdraggable);
    void ResetTool();
    float GetTime(engine::Vector3 startPos, engine::Vector3 endPos, float moveSpeed);
    void Disable();

    // The override keyword on these five makes the compiler reject a signature that no longer
    // matches the base.
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Aquarium_SandPaper>& t);
};
