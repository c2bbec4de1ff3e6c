/*
 * Finds the 2D colliders under a pointer and reports them in the same form as UI hits. Raycast
 * builds a ray from the camera on its object, picks one of two physics queries by the ray's
 * direction, then converts both kinds of hit in one shared loop. Without an active, enabled camera
 * it adds nothing.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Renderer.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    Vector3 v = cam->ScreenToViewportPoint(Vector3(data.position));
    if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return;
    Ray ray = cam->ScreenPointToRay(Vector3(data.position));
    // A layer must be in both masks; the default eventMask of -1 has every bit set, so the
    // camera's mask alone decides.
    int mask = eventMask & cam->cullingMask;
    float range = cam->farClipPlane - cam->nearClipPlane;

    struct Hit {
        Collider2D* collider;
        Vector3 point;
        float distance;
    };
    std::vector<Hit> hits;
    // A point query fits only a ray whose x and y stay the same along its length; perspective or
    // tilted cameras take the other branch.
    if (cam->orthographic && std::fabs(ray.direction.z) > 0.9999f) {
        // Looking straight down the z axis: every collider under the point.
        for (Collider2D* c : Physics2D::OverlapPointAll({ray.origin.x, ray.origin.y}, mask)) {
            float z = c->transform().position().z;
            // Dividing by the direction's sign makes this work facing either way along z: from z
            // -10 looking along +z, a collider at z 0 is 10 away.
            float d = (z - ray.origin.z) / ray.direction.z;
            if (d < 0 || d > range) continue;
            hits.push_back({c, {ray.origin.x, ray.origin.y, z}, d});
        }
    } else {
        for (auto& h : Physics2D::GetRayIntersectionAll(ray, range, mask)) {
            Collider2D* c = h.collider.get();
            if (!c) continue;
            hits.push_back({c, ray.GetPoint(h.distance), h.distance});
        }
    }
    Vector3 eye = cam->transform().position(), forward = cam->transform().forward();
    for (auto& h : hits) {
        RaycastResult r;
        r.gameObject = &h.collider->gameObject();
        r.module = this;
        // Measured again from the camera's position along its forward axis: a point 4 ahead and 3
        // to the side gets 4, not 5.
        r.distance = Vector3::Dot(h.point - eye, forward);
        r.index = static_cast<float>(results.size());
        // Without a Renderer the sorting order stays 0.
        if (auto* rend = h.collider->GetComponent<Renderer>()) r.sortingOrder = rend->sortingOrder;
        r.worldPosition = h.point;
        // Points back along the ray; it is not the normal of the collider's surface.
        r.worldNormal = -ray.direction;
        r.screenPosition = data.position;
        results.push_back(r);
    }
}

void Physics2DRaycaster::Reflect(TypeInfo<Physics2DRaycaster>& t) {
    t.Base<BaseRaycaster>();
    t.Field("eventMask", &Physics2DRaycaster::eventMask);
}

ENGINE_REGISTER_TYPE(Physics2DRaycaster, "Physics2DRaycaster")

}  // namespace engine
