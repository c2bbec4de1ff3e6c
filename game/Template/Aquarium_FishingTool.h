/*
 * Declares a component that keeps a drag controller, sprites and hook points beside sound clips,
 * start values and a callback. It derives from engine::Component and not from Tool, so its drag
 * handlers are not marked as overrides, while OnEnable and Start are.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/DragController.h"

// Enough for this header, where the class appears just as the argument of engine::Ref.
class Aquarium_HookPoint;

// Fishing tool (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_FishingTool : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::SpriteRenderer> hook;
    std::vector<engine::Ref<Aquarium_HookPoint>> targetHookPoint;
    std::shared_ptr<engine::AudioClip> hookClip;
    std::shared_ptr<engine::AudioClip> grabFishSound;
    std::shared_ptr<engine::AudioClip> removeFishClip;
    float moveSpeed = 0.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> allRenderers;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;
    engine::Vector3 startHookPosition;
    int startSortingOrder = 0;
    bool isActive = false;
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so test it
    // first.
    std::function<void()> OnProgress;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 pos);
    void OnDraggingEnd();
    void ClearPoint(engine::Ref<Aquarium_HookPoint> point);
    void IsDraggable(bool isdraggable);
    void ResetTool();
    // The last parameter shares its name with the moveSpeed field and would hide it in a body that
    // named it; the definition leaves it unnamed.
    float GetTime(engine::Vector3 startPos, engine::Vector3 endPos, float moveSpeed);

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Aquarium_FishingTool>& t);
};
