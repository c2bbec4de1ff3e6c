/*
 * Lays out root canvases and works out, by walking up the parents, which canvas decides the mode,
 * camera, scale and sorting of a nested one. Enabled canvases sit in a list shared through
 * UISystem, which CanvasesInDrawOrder filters and sorts for drawing. Within a canvas,
 * GraphicsInDrawOrder walks the hierarchy to list what it draws.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The search starts at the parent object, so a canvas never finds itself; a null result is what
// makes it a root.
Canvas* ParentCanvas(const Canvas& c) {
    Transform* p = c.transform().parent();
    return p ? p->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

// Adds an object's own graphics before its children's, so children draw on top. The starting
// object skips the canvas test, since the canvas found there is the one being collected for.
void Collect(const Transform& t, bool root, bool includeNested, std::vector<Graphic*>& out) {
    const GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return;
    if (!root)
        if (Canvas* c = g.GetComponent<Canvas>()) {
            // A disabled nested canvas hides its whole subtree even with includeNested. One that
            // overrides sorting is left out because CanvasesInDrawOrder lists it separately.
            if (!c->enabled() || !includeNested || c->overrideSorting) return;
        }
    for (auto& comp : g.components())
        if (auto* gr = dynamic_cast<Graphic*>(comp.get()); gr && gr->isActiveAndEnabled()) out.push_back(gr);
    for (Transform* ch : t.children()) Collect(*ch, false, includeNested, out);
}
}  // namespace

RectTransform& Canvas::rectTransform() const {
    if (auto* rt = GetComponent<RectTransform>()) return *rt;
    return gameObject().AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return const_cast<Canvas&>(*c);
}

// UpdateLayout returns early for nested canvases, so only the root's stored factor is kept
// current.
float Canvas::scaleFactor() const { return isRootCanvas() ? scaleFactor_ : rootCanvas().scaleFactor_; }

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return *c;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas& r = rootCanvas();
    if (r.renderMode == RenderMode::ScreenSpaceCamera && !r.worldCamera) return RenderMode::ScreenSpaceOverlay;
    return r.renderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas& r = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // Not null here: effectiveRenderMode already reports a camera canvas without a camera as
        // an overlay.
        case RenderMode::ScreenSpaceCamera: return r.worldCamera.get();
        case RenderMode::WorldSpace: return r.worldCamera ? r.worldCamera.get() : Camera::main();
    }
    return nullptr;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(bool includeNested) const {
    std::vector<Graphic*> out;
    if (isActiveAndEnabled()) Collect(transform(), true, includeNested, out);
    return out;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) {
        scaleFactor_ = 1.0f;
        return;
    }
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    Rect area = cam ? cam->pixelRect()
                    : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float sf = 1.0f;
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) sf = scaler->ComputeScaleFactor(area.size());
    // Written as a negated comparison so that NaN fails it too. The size below is divided by sf,
    // so it must be positive and finite.
    if (!(sf > 0.0f) || !std::isfinite(sf)) sf = 1.0f;
    scaleFactor_ = sf;

    RectTransform& rt = rectTransform();
    // With both anchors at the same point the parent's size adds nothing, so sizeDelta is the
    // rectangle's full size.
    if (rt.anchorMin() != Vector2{} || rt.anchorMax() != Vector2{} || rt.pivot() != Vector2{0.5f, 0.5f})
        rt.Set({}, {}, {0.5f, 0.5f}, rt.sizeDelta(), rt.anchoredPosition());
    // A 1080 x 1920 area with sf 2 gives a 540 x 960 rectangle, which the scale below brings back
    // to the full area.
    rt.SetSizeDelta(area.size() / sf);

    Transform& t = transform();
    Vector3 pos;
    Quaternion rot;
    float scale = sf;
    if (!cam) {
        Vector2 c = area.center();
        pos = {c.x, c.y, 0};
    } else {
        const Transform& ct = cam->transform();
        float height = area.height > 0 ? area.height : 1.0f;
        // Height of the camera's view in world units: an orthographicSize of 5 gives 10; a 90
        // degree field of view at planeDistance 100 gives 2 * 100 * tan(45 degrees) = 200.
        float worldHeight = cam->orthographic
                                ? 2.0f * cam->orthographicSize
                                : 2.0f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit. With sf 2, an area 1000 pixels high and a view 10 units
        // high, the scale is 0.02; the rectangle is 500 high and so spans exactly 10 units.
        scale = sf * worldHeight / height;
        rot = ct.rotation();
        pos = ct.position() + ct.forward() * planeDistance;
    }
    // This runs every frame, so the transform is written only where a value really differs.
    if (t.position() != pos) t.SetPosition(pos);
    if (!(t.rotation() == rot)) t.SetRotation(rot);
    Vector3 s{scale, scale, scale};
    if (t.lossyScale() != s) {
        Transform* p = t.parent();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Turns the wanted world scale into a local one by dividing out the parent's. An axis
        // where the parent's scale is zero keeps the undivided value.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        t.SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
}

void Canvas::ForceUpdateCanvases() {
    if (auto* ui = World::Current().FindSystem<UISystem>()) ui->UpdateCanvases();
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    auto* ui = World::Current().FindSystem<UISystem>();   // asked while drawing: never made here
    if (!ui) return out;
    for (auto& r : ui->canvases)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && &c->sortingCanvas() == c) out.push_back(c);
    auto key = [](const Canvas* c) {
        // Tuples compare left to right: overlays after all others, then camera depth, then
        // sortingOrder. Overlays and canvases without a camera use depth 0. Full ties keep the
        // order of the UISystem list, because the sort is stable.
        bool overlay = c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        Camera* cam = c->eventCamera();
        return std::tuple<int, float, int>(overlay ? 1 : 0, overlay || !cam ? 0.0f : cam->depth, c->sortingOrder);
    };
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return out;
}

// Makes sure the object has a RectTransform from the start, as rectTransform() adds a missing one.
void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
    UISystem::Add(UISystem::Get().canvases, *this);
    UpdateLayout();
}

void Canvas::OnDisable() { UISystem::Remove(UISystem::Get().canvases, *this); }

void Canvas::Reflect(TypeInfo<Canvas>& t) {
    t.Base<Component>();
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("worldCamera", &Canvas::worldCamera);
    t.Field("planeDistance", &Canvas::planeDistance);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("sortingLayerID", &Canvas::sortingLayerID);
    t.Field("overrideSorting", &Canvas::overrideSorting);
}

// The numbers must stay equal to the RenderMode values in the header.
ENGINE_REGISTER_ENUM(RenderMode, {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}})
ENGINE_REGISTER_TYPE(Canvas, "Canvas")

}  // namespace engine
