/*
 * Declares a component that keeps a list of positions beside the limits and timing values that go
 * with it. The members are public and independent, so changing one, such as maxDots, does not
 * resize or trim the list.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// Cleaning tool (generic tools template): holds its scene data; every operation does nothing.
class CleaningTool : public engine::Component {
public:
    engine::Ref<engine::Transform> maskParent;
    engine::Ref<engine::SpriteRenderer> dirtySprite;
    float eraseThreshold = 0.0f;
    int maxDots = 0;
    float minDotDistance = 0.0f;
    float dotSpawnRate = 0.0f;
    // Starts empty and holds its positions by value, so an entry does not follow any object after
    // it is stored.
    std::vector<engine::Vector3> dotPositions;
    engine::Vector3 lastDotPosition;
    bool hasPlacedFirstDot = false;
    bool isAlreadyExit = false;
    float nextSpawnTime = 0.0f;
    engine::Ref<engine::Collider2D> col;

    engine::Vector2 GetRandomPointInCollider(engine::Ref<engine::Collider2D> col);
    void ResetDots();
    float CleaningProgress() const;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<CleaningTool>& t);
};
