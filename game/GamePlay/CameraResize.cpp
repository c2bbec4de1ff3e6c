#include "game/GamePlay/CameraResize.h"

#include "engine/core/Time.h"

void CameraResize::Awake() {
    // Without a main camera this component is broken from the start: the
    // fault goes to the log and every zoom ends at once.
    mainCamera = engine::Camera::main();
    originalPos = mainCamera->transform().position();
    originalSize = mainCamera->orthographicSize;
}

engine::Task<> CameraResize::ZoomTo(engine::Ref<engine::Transform> target, float targetSize, float duration) {
    if (!mainCamera || !target) co_return;
    const engine::Vector3 at = target->position();
    const engine::Vector3 end{at.x, at.y, mainCamera->transform().position().z};
    auto step = ZoomStep(end, targetSize, duration);
    co_await step;
}

engine::Task<> CameraResize::ZoomBack(float duration) {
    if (!mainCamera) co_return;
    auto step = ZoomStep(originalPos, originalSize, duration);
    co_await step;
}

engine::Task<> CameraResize::ZoomStep(engine::Vector3 endPos, float endSize, float duration) {
    engine::Ref<engine::Camera> cam = mainCamera;
    if (!cam) co_return;
    const engine::Vector3 startPos = cam->transform().position();
    const float startSize = cam->orthographicSize;
    float t = 0.0f;
    while (t < 1.0f) {
        // A zero (or negative) duration lands in the first pass instead of dividing by zero.
        t = duration > 0.0f ? t + engine::Time::deltaTime() / duration : 1.0f;
        const float k = engine::Mathf::Clamp01(t);
        cam->transform().SetPosition(startPos + (endPos - startPos) * k);
        cam->orthographicSize = startSize + (endSize - startSize) * k;
        co_await engine::NextFrame{};
        if (!cam) co_return;   // the camera went while we waited
    }
}

void CameraResize::Reflect(engine::TypeInfo<CameraResize>& t) {
    t.Base<engine::Component>();
    t.Field("camSize", &CameraResize::camSize);
}

ENGINE_REGISTER_TYPE(CameraResize, "CameraResize")
