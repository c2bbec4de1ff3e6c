#pragma once
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A cockroach that walks between its waypoints until it is sprayed.
class CockroachAnim : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> AllPoints;   // at least two
    engine::Ref<engine::Transform> Bug;
    bool Hori = false;   // back and forth between the first and last point only
    engine::Ref<engine::SpriteRenderer> Bug_Sp;
    bool Stopped = false;   // dead
    float moveSpeed = 1.2f;            // world units per second
    float pauseBetweenPoints = 0.5f;   // seconds
    float turnSpeed = 10.0f;
    int currentIndex = 0;
    bool movingForward = true;

    void Start() override;

    // Along every point and back again.
    engine::Routine AnimStart();
    // Between the two end points, the sprite facing its way.
    engine::Routine AnimStart_Hori();
    // Turns over, flattens, fades and is hidden; once.
    void DeadBug();

    static void Reflect(engine::TypeInfo<CockroachAnim>& t);

private:
    float LegDuration(const engine::Transform& target) const;
};
