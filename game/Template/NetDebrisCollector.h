/*
 * Declares a debris-collecting net: tuning values for the pickup motion, references to the net,
 * water and splash objects, and the entry points for collecting. Numbers start at zero and flags
 * at false.
 */
#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Naming the class is enough to declare a Ref to it here. Code that includes this header and uses
// Draggable's members must include Draggable.h itself, as the .cpp does.
class Draggable;

// Net debris collector (generic tools template): holds its scene data; every operation does nothing.
class NetDebrisCollector : public engine::Component {
public:
    float pickupAnimationDuration = 0.0f;
    float debrisFloatUpDistance = 0.0f;
    float debrisFloatSpeed = 0.0f;
    engine::Ref<engine::Transform> netCenter;
    engine::Ref<engine::ParticleSystem> splashEffect;
    engine::Ref<engine::GameObject> waterSplashTemplate;
    int debrisLayer = 0;
    std::string debrisTag;
    // Two independent easings, both value-initialised; setting one does not affect the other.
    engine::tween::Ease floatUpEase{};
    engine::tween::Ease collectEase{};
    float rotationSpeed = 0.0f;
    int debrisSortingOrder = 0;
    float debrisScaleMultiplier = 0.0f;
    float maxRandomRotation = 0.0f;
    // Differs from the method IsCollecting only in its first letter; writing this field does not
    // change what the method returns.
    bool isCollecting = false;
    engine::Ref<Draggable> netDraggable;
    // Held beside the registered fields but left out of Reflect.
    engine::tween::SequenceHandle currentCollectionSequence;
    engine::Ref<engine::BoxCollider2D> NetDragCollider;
    engine::Ref<engine::GameObject> originalWater;
    engine::Ref<engine::GameObject> splashWater;

    void StartDebrisCollection(engine::Ref<engine::GameObject> debris);
    engine::Routine CollectDebrisSequence(engine::Ref<engine::GameObject> debris);
    void EnableDraggingOfNetAgain();
    void EnableDisableWater(bool flag);
    bool IsCollecting();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<NetDebrisCollector>& t);
};
