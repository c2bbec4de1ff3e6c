#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A fallen leaf seen through the main camera. It lies still until it is
// below its exit line (a viewport height), then falls out of view while it
// fades, and removes itself once nearly transparent. Without a main camera
// it never exits.
class L3_Leaves2 : public engine::Component {
public:
    float fallSpeed = 2;       // for StartFly's launch
    float driftSpeed = 1;      // for StartFly's launch
    float rotationSpeed = 60;  // not read
    float exitSpeed = 3;       // world units per second once exiting
    float fadeSpeed = 2;       // alpha per second once exiting
    float minLife = 2;
    float maxLife = 4;
    float exitThreshold = 0.1f;   // viewport height
    bool isFlying = true;
    bool isExiting = false;
    float lifeTimer = 0;       // counted down; not read
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Camera> mainCam;
    engine::Vector3 velocity;

    bool IsNearEdge() const;
    void StartExit();
    void RemoveLeaf();
    // A leaf flies from its creation, so this launch never happens.
    void StartFly(engine::Vector2 direction);

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<L3_Leaves2>& t);
};
