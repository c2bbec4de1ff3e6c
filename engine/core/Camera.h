#pragma once
// A camera: where the scene is seen from, and the conversions between
// screen pixels, viewport fractions and world points.
//
// The camera looks along its transform's forward (+z unrotated), x to the
// right and y up; the transform's scale plays no part. The usual 2D set-up
// is an orthographic camera at z = -10 looking at the z = 0 plane.
//   - Screen points are pixels from the bottom-left corner of the screen;
//     their z is the distance in front of the camera (world units).
//   - Viewport points are fractions of the camera's rect (0...1).
//   - Orthographic: orthographicSize is half the visible height in world
//     units; the visible width is that times aspect().
//   - Perspective: fieldOfView is the vertical angle in degrees.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeInfo;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = -1.0f;          // cameras draw in increasing depth
    Rect rect{0, 0, 1, 1};        // viewport on the screen, in fractions
    int cullingMask = -1;         // layers drawn (and hit by the event raycasters)

    // Width over height of the camera's pixel rect, unless set.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a > 0 ? a : 0; }
    void ResetAspect() { aspectOverride_ = 0; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Orthographic: from the near plane along forward. Perspective: from the
    // near plane away from the camera's position. Direction normalised.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The first enabled camera on an active object tagged "MainCamera", in
    // scene order (scenes in load order, objects in creation order);
    // nullptr when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<Camera>& t);

private:
    Vector3 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector3 local) const;
    float aspectOverride_ = 0;
};

}  // namespace engine
