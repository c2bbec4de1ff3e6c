/*
 * Turns a screen point into the list of this canvas's graphics under it. Raycast projects the
 * point onto each graphic's plane, drops the graphics that fail a test, sorts the rest by draw
 * order and appends them to the caller's list. The canvas on the same object supplies the camera,
 * the priority and the sorting values, so without one nothing is hit.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = GetComponent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

// An overlay canvas ranks 2 and other canvases 1, above the 0 that Physics2DRaycaster returns.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 2 : 1;
}

const Object* GraphicRaycaster::rootRaycaster() const {
    Canvas* c = GetComponent<Canvas>();
    return c ? static_cast<const Object*>(&c->rootCanvas()) : this;
}

void GraphicRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Camera* cam = eventCamera();
    Vector2 screen = data.position;
    // A camera may cover just part of the screen; points outside its viewport, where x and y run
    // from 0 to 1, cannot hit its canvas.
    if (cam) {
        Vector3 v = cam->ScreenToViewportPoint(Vector3(screen));
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return;
    }
    Vector3 viewDir = cam ? cam->transform().forward() : Vector3::forward();
    Vector3 eye = cam ? cam->transform().position() : Vector3(screen.x, screen.y, 0);

    struct Hit {
        Graphic* g;
        int depth;
        float distance;
        Vector3 world;
    };
    std::vector<Hit> hits;
    auto graphics = canvas->GraphicsInDrawOrder();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget) continue;
        const RectTransform& rt = g->rectTransform();
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, cam, world)) continue;
        // Tested in local space, so a rotated or scaled rectangle is matched by its true shape.
        Vector3 l = rt.transform().InverseTransformPoint(world);
        if (!rt.rect().Contains({l.x, l.y})) continue;
        if (!g->Raycast(screen, cam)) continue;
        Vector3 facing = rt.transform().forward();
        // The dot product is zero or less once the graphic is turned 90 degrees or more away from
        // the view direction.
        if (ignoreReversedGraphics && Vector3::Dot(viewDir, facing) <= 0) continue;
        // Depth along the view direction, not the length of the ray; overlay hits all get 0.
        float distance = cam ? Vector3::Dot(world - eye, viewDir) : 0.0f;
        if (cam && distance < 0) continue;
        hits.push_back({g, static_cast<int>(i), distance, world});
    }
    // Depth is the index in draw order, so the graphic drawn last comes first.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    const Canvas& sorting = canvas->sortingCanvas();
    for (auto& h : hits) {
        RaycastResult r;
        r.gameObject = &h.g->gameObject();
        r.module = this;
        r.distance = h.distance;
        // The list may already hold other raycasters' hits, so the index continues from its
        // current size.
        r.index = static_cast<float>(results.size());
        r.depth = h.depth;
        r.sortingLayer = sorting.sortingLayerID;
        r.sortingOrder = sorting.sortingOrder;
        r.worldPosition = h.world;
        r.worldNormal = -h.g->transform().forward();
        r.screenPosition = screen;
        results.push_back(r);
    }
}

void GraphicRaycaster::Reflect(TypeInfo<GraphicRaycaster>& t) {
    t.Base<BaseRaycaster>();
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

ENGINE_REGISTER_TYPE(GraphicRaycaster, "GraphicRaycaster")

}  // namespace engine
