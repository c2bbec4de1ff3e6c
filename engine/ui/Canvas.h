#pragma once
// The root of a UI tree: places its rectangle on the screen (or in front of
// a camera) and owns the graphics below it.
//
//   - ScreenSpaceOverlay: world units are screen pixels; the canvas sits at
//     the screen's centre (z = 0) and is scaled by scaleFactor(), so its
//     rectangle is the screen size divided by the scale factor. Drawn over
//     everything else.
//   - ScreenSpaceCamera: the same rectangle, planeDistance in front of
//     worldCamera, filling that camera's view (without a camera it behaves
//     as an overlay).
//   - WorldSpace: an ordinary object; its RectTransform is left as authored.
//
// A Canvas on an object below another canvas is nested: it inherits the
// root's placement, draws with the root's sortingOrder unless it overrides
// sorting, and owns (for raycasts) the graphics below it. Disabling a
// Canvas component hides its whole tree.
//
// Root canvases are laid out when enabled, at the start of every frame and
// before drawing, and by ForceUpdateCanvases().
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class TypeInfo;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool overrideSorting = false;   // nested canvases only

    RectTransform& rectTransform() const;
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when it is a root
    // or overrides sorting, else its parent canvas's.
    const Canvas& sortingCanvas() const;
    // The render mode in effect (a nested canvas takes its root's; a camera
    // canvas without a camera counts as an overlay).
    RenderMode effectiveRenderMode() const;
    // The camera that screen points are seen through; nullptr for overlays.
    // World-space canvases use worldCamera, else the main camera.
    Camera* eventCamera() const;

    // Graphics below this canvas, back to front (hierarchy order, later
    // siblings on top), active and enabled only. Graphics of nested canvases
    // are left out, unless includeNested (then only nested canvases that
    // do not override sorting are included, in place).
    std::vector<Graphic*> GraphicsInDrawOrder(bool includeNested = false) const;

    // Lays a root canvas out for the current screen and camera.
    void UpdateLayout();
    static void ForceUpdateCanvases();
    // Every enabled root canvas and sorting-overriding nested canvas, back to
    // front: camera and world canvases by camera depth then sortingOrder,
    // overlays last by sortingOrder.
    static std::vector<Canvas*> CanvasesInDrawOrder();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeInfo<Canvas>& t);

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
