#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A fallen leaf of the house front. It lies still until it is at or below
// its exit line (local y), then falls out of view while it fades, and
// removes itself once nearly transparent.
class L3_Leaves : public engine::Component {
public:
    float fallSpeed = 2;       // for StartFly's launch
    float driftSpeed = 1;      // for StartFly's launch
    float rotationSpeed = 60;  // not read
    float exitSpeed = 3;       // world units per second once exiting
    float fadeSpeed = 2;       // alpha per second once exiting
    float minLife = 2;
    float maxLife = 4;
    float exitY = -5;
    bool isFlying = true;
    bool isExiting = false;
    float lifeTimer = 0;       // counted down; not read
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vector3 velocity;

    bool IsNearWorldEdge() const;
    void StartExit();
    // A leaf flies from its creation, so this launch never happens.
    void StartFly(engine::Vector2 direction);

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<L3_Leaves>& t);
};
