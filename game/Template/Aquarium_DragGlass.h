/*
 * Declares a plain component, not a Tool, that keeps its own reference to a drag controller and
 * its own start pose. Two of its members are static and so belong to the class as a whole.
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

// Drag glass (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_DragGlass : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::SpriteRenderer> targetPos;
    engine::Ref<engine::GameObject> _renderer;
    std::vector<std::shared_ptr<engine::AudioClip>> glassPlaceClip;
    float moveSpeed = 0.0f;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;
    float StartScale = 0.0f;
    bool isActive = false;
    // One value shared by all glasses; inline lets it be defined in the header without duplicate
    // definitions.
    static inline engine::Ref<Aquarium_DragGlass> selectedWall;
    // An empty function until assigned, and calling an empty std::function throws, so test it
    // first.
    static inline std::function<void()> OnProgress;

    // Not an override: the base is Component, so these drag methods belong to this class.
    void OnDraggingStart();
    void OnDragging(engine::Vector3 pos);
    void OnDraggingEnd();
    void PlaceGlasses();
    void IsDraggable(bool isdraggable);
    void ResetTool();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Aquarium_DragGlass>& t);
};
