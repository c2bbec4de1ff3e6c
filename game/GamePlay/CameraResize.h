#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// Zooms the main camera onto a point and back home, as awaitable tasks.
// Home is where the camera stood when this component was created, however
// many zooms ran since.
class CameraResize : public engine::Component {
public:
    float camSize = 5.0f;   // kept for the scene data; nothing reads it

    // Moves the camera's x and y onto the target's and its size to
    // targetSize over `duration` seconds of game time (0: at once).
    engine::Task<> ZoomTo(engine::Ref<engine::Transform> target, float targetSize, float duration);
    // Back to the position (all three coordinates) and size taken at creation.
    engine::Task<> ZoomBack(float duration);

    void Awake() override;

    static void Reflect(engine::TypeInfo<CameraResize>& t);

private:
    engine::Task<> ZoomStep(engine::Vector3 endPos, float endSize, float duration);

    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 originalPos;
    float originalSize = 0.0f;
};
