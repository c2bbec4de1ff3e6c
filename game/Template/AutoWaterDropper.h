/*
 * Declares a component that holds a tap point, two template objects and the numbers that describe
 * a drop and its splash.
 */
#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Auto water dropper (generic tools template): holds its scene data; every operation does nothing.
class AutoWaterDropper : public engine::Component {
public:
    engine::Ref<engine::Transform> tapPoint;
    engine::Ref<engine::GameObject> waterDropTemplate;
    engine::Ref<engine::GameObject> splashEffectTemplate;
    // The four numbers start at zero and the flag below at false until something assigns them;
    // nothing in this class checks their range.
    float dropDistance = 0.0f;
    float dropDuration = 0.0f;
    float dropInterval = 0.0f;
    float splashLifetime = 0.0f;
    bool isAllowToSplash = false;

    engine::Routine DropRoutine();
    void SpawnDrop();
    void SpawnSplash(engine::Vector3 position);

    void Start() override;

    static void Reflect(engine::TypeInfo<AutoWaterDropper>& t);
};
