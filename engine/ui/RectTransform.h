#pragma once
// The layout rectangle of a UI element, a component beside its Transform.
//
// Model:
//   - The Transform stays the one truth for where the object is: children,
//     tweens and physics read and move it as for any other object. The
//     rectangle is drawn in the Transform's local space, around its origin:
//     rect() = (-pivot * size, size).
//   - The layout values say where the Transform goes inside the parent's
//     rectangle (the parent object's RectTransform; an object without one
//     counts as an empty rectangle at its origin):
//         size = parentSize * (anchorMax - anchorMin) + sizeDelta
//         localPosition.xy = anchorReference + anchoredPosition, where
//         anchorReference = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot)
//     localPosition.z is never touched.
//   - Setting a layout value writes the Transform at once, and every
//     descendant RectTransform is laid out again (their anchoredPosition is
//     kept, so they follow a parent that changes size).
//   - Moving the Transform directly (a tween, SetPosition) moves the
//     anchoredPosition with it; it is read back on the next access.
//   - Reparenting keeps the Transform where it is; anchoredPosition is then
//     read against the new parent.
//   - When the component wakes (or is first read), its anchoredPosition is
//     applied to the Transform: in scene data a UI element's x and y come
//     from anchoredPosition, not from its transform.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeInfo;
class Camera;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Corners of the rectangle relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot, size and position at once (one layout pass).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);

    // In local space: x, y of the bottom-left corner, width, height.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(std::array<Vector3, 4>& out) const { out = GetWorldCorners(); }

    // The parent's RectTransform, if the parent object has one.
    RectTransform* parentRect() const;
    // Lays this element and its descendants out again now.
    void ForceUpdateRectTransforms();

    void Awake() override;
    static void Reflect(TypeInfo<RectTransform>& t);

private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    void Sync() const;
    void Relayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{};

    // What the Transform looked like when it was last laid out.
    mutable bool needApply_ = true;
    mutable const Transform* syncedParent_ = nullptr;
    mutable Vector2 syncedRef_{};
    mutable Vector2 syncedLocal_{};
};

// Conversions between screen points and UI rectangles. `cam` is the event
// camera: nullptr for an overlay canvas, where world units are pixels.
struct RectTransformUtility {
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam);
    // The point under `screen` on the rectangle's plane, in its local space;
    // false when the plane cannot be reached (edge-on or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                   Vector3& world);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
};

}  // namespace engine
