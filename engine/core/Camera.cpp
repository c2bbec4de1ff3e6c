/*
 * Keeps track of the enabled cameras of each world and converts points between world, viewport and
 * screen space. OnEnable and OnDisable maintain the list that main and allCameras read.
 * Conversions go through the viewport, where 0 to 1 spans the camera's rectangle: screen points
 * are first scaled by pixelRect, then spread over the view volume and moved by the camera's
 * transform. In viewport and screen points z is the distance along the camera's forward axis, not
 * a buffer depth.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Enabled cameras of one world, in enable order.
class CameraSet : public System {
public:
    std::vector<Ref<Camera>> cameras;
    // Removes references whose camera no longer exists.
    void Prune() {
        cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](const Ref<Camera>& c) { return !c; }),
                      cameras.end());
    }
};

CameraSet& Cameras() { return World::Current().GetSystem<CameraSet>(); }

// Position of an object in scene order, for ties between main cameras.
std::pair<size_t, size_t> SceneOrder(const GameObject& g) {
    const auto& scenes = World::Current().scenes();
    for (size_t s = 0; s < scenes.size(); ++s) {
        if (scenes[s].get() != &g.scene()) continue;
        const auto& objs = scenes[s]->objects();
        for (size_t i = 0; i < objs.size(); ++i)
            if (objs[i].get() == &g) return {s, i};
    }
    // An object not found in any scene sorts after all others.
    return {static_cast<size_t>(-1), 0};
}
}  // namespace

void Camera::OnEnable() {
    auto& set = Cameras();
    // Entries are appended, so the list stays in the order of enabling.
    set.Prune();
    set.cameras.emplace_back(*this);
}

void Camera::OnDisable() {
    auto& set = Cameras();
    set.cameras.erase(std::remove_if(set.cameras.begin(), set.cameras.end(),
                                     [this](const Ref<Camera>& c) { return !c || c.get() == this; }),
                      set.cameras.end());
}

// Among active cameras tagged MainCamera the first in scene order wins, whatever order they were
// enabled in. Returns null if there is none.
Camera* Camera::main() {
    auto& set = Cameras();
    Camera* best = nullptr;
    std::pair<size_t, size_t> bestOrder{};
    int found = 0;
    for (auto& r : set.cameras) {
        Camera* c = r.get();
        if (!c || !c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
        if (++found == 1) {
            best = c;
            continue;
        }
        // SceneOrder searches through the scenes, so it is skipped until a second candidate
        // appears; the first one's place is worked out only then.
        if (found == 2) bestOrder = SceneOrder(best->gameObject());
        auto order = SceneOrder(c->gameObject());
        if (order < bestOrder) {
            best = c;
            bestOrder = order;
        }
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& r : Cameras().cameras)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

// ------------------------------------------------------------ projection ---

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // rect is in fractions of the screen: {0.5, 0, 0.5, 1} on 1080 x 1920 gives the right half,
    // {540, 0, 540, 1920}.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Only a value above 0 overrides the shape of the pixel rectangle.
    if (aspectOverride_ > 0) return aspectOverride_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToLocal(Vector3 world) const {
    const Transform& t = transform();
    // Undoes position, then rotation, the reverse of ToWorld. Scale is left out of both, so a
    // scaled camera object does not change its view.
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::ToWorld(Vector3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // A rectangle of zero size divides by 1, which keeps the result finite.
    float w = r.width != 0 ? r.width : 1.0f, h = r.height != 0 ? r.height : 1.0f;
    return {(s.x - r.x) / w, (s.y - r.y) / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    // orthographicSize is half the view's height: with size 5 and aspect 0.5625 the corner (1, 1)
    // lies at local x 2.8125, y 5, at any depth.
    if (orthographic) return ToWorld({nx * orthographicSize * aspect(), ny * orthographicSize, v.z});
    // In perspective the half height grows with distance: a field of view of 60 degrees at z = 10
    // gives tan(30) * 10, about 5.77.
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return ToWorld({nx * tanHalf * aspect() * v.z, ny * tanHalf * v.z, v.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 l = ToLocal(world);
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // A point in the camera's own plane has no projection; keep it finite.
        float z = std::fabs(l.z) > 1e-6f ? l.z : 1e-6f;
        // z keeps its sign, so a point behind the camera comes out mirrored about the centre.
        halfH = tanHalf * z;
        halfW = halfH * aspect();
    }
    // A view without width or height puts the point at the centre, 0.5.
    float vx = halfW != 0 ? l.x / halfW : 0.0f, vy = halfH != 0 ? l.y / halfH : 0.0f;
    // Returns the true depth, not the adjusted z, so callers can tell by a negative value that the
    // point is behind the camera.
    return {vx * 0.5f + 0.5f, vy * 0.5f + 0.5f, l.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Rays start on the near plane, not at the camera. The perspective direction runs from the
    // camera through this point, so it needs nearClipPlane above 0; orthographic rays are all
    // parallel to forward.
    Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return {onNear, transform().forward()};
    return {onNear, (onNear - transform().position()).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

// ------------------------------------------------------------ scene data ---

void Camera::Reflect(TypeInfo<Camera>& t) {
    // The strings are the names the fields are registered under, separate from the C++ names. The
    // aspect override is not among them.
    t.Base<Component>();
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("depth", &Camera::depth);
    t.Field("rect", &Camera::rect);
    t.Field("cullingMask", &Camera::cullingMask);
}

ENGINE_REGISTER_ENUM(CameraClearFlags, {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}})
ENGINE_REGISTER_TYPE(Camera, "Camera")

}  // namespace engine
