/*
 * Declares a component that keeps its drag settings, suction references and pull settings as
 * public fields, so other code can set them directly. The flags start false and the numbers start
 * at zero.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// The name alone is enough for the Ref field below; code that reaches into the animator must
// include its full header.
class ToolAnimator2D;

// Vacuum controller 2D (tool set template): holds its scene data; every operation does nothing.
class VacuumController2D : public engine::Component {
public:
    bool canDrag = false;
    float followLerp = 0.0f;
    float zDepth = 0.0f;
    engine::Ref<engine::Collider2D> suctionArea;
    engine::Ref<engine::Transform> suctionOrigin;
    float pullSpeed = 0.0f;
    std::string trashTag;
    engine::Ref<engine::ParticleSystem> suctionFX;
    bool dragging = false;
    engine::Ref<engine::Rigidbody2D> rb;
    // Starts with no elements, so check the size before indexing.
    std::vector<engine::Ref<engine::Collider2D>> results;
    engine::Ref<ToolAnimator2D> vaccumAnimator;
    bool isShowerAreaVaccum = false;

    void BeginDrag();
    void EndDrag();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeInfo<VacuumController2D>& t);
};
