/*
 * Keeps a UI rectangle's layout values and its Transform in agreement, and converts screen points
 * to rectangle coordinates. Sizes are computed on demand up the parent chain, while positions pass
 * through Sync, which decides whether the layout or the Transform has the newer value. Setters
 * call Sync, change a value, then lay out this element and the rectangles below it. The utility
 * functions intersect a screen ray with the rectangle's plane and share that one step.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Reflect.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

// Calls up through the parents, each needing its own parent's size. With a parent 800 wide,
// anchors 0.25 and 0.75 and sizeDelta 20, the width is 400 + 20 = 420; pivot 0.5 puts x at -210.
Rect RectTransform::rect() const {
    Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    // The pivot picks a point between the anchors: anchors 0.25 and 0.75 with pivot 0 give 0.25,
    // which is x -200 in a centred parent 800 wide.
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Const but not passive: a read such as anchoredPosition() can move the Transform through here. A
// pending layout value wins first, then a new parent, and otherwise a Transform that has moved
// since the last call.
void RectTransform::Sync() const {
    Transform& t = transform();
    const Transform* parent = t.parent();
    Vector2 ref = AnchorReference();
    Vector3 lp = t.localPosition();
    Vector2 cur{lp.x, lp.y};
    bool write = false;
    if (needApply_) {
        write = true;
    } else if (parent != syncedParent_) {
        anchoredPosition_ = cur - ref;
    } else {
        // Uses the old reference, since the move was made against it. If a tween goes to 30 while
        // the reference changes from 0 to 50, anchoredPosition becomes 30 and the Transform is
        // then written to 80.
        if (cur != syncedLocal_) anchoredPosition_ = cur - syncedRef_;   // moved through the Transform
        write = ref != syncedRef_;
    }
    if (write) {
        Vector2 target = ref + anchoredPosition_;
        if (target != cur) t.SetLocalPosition({target.x, target.y, lp.z});
        cur = target;
    }
    needApply_ = false;
    syncedParent_ = parent;
    syncedRef_ = ref;
    // Must match what the Transform now holds, or the next call would take this write for an
    // outside move.
    syncedLocal_ = cur;
}

void RectTransform::Relayout() {
    Sync();
    // The walk stops at a child without a RectTransform; rectangles below it see an empty parent,
    // so this element's size does not affect them.
    for (Transform* c : transform().children())
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) rt->Relayout();
}

void RectTransform::ForceUpdateRectTransforms() { Relayout(); }

void RectTransform::Awake() { Sync(); }

void RectTransform::SetAnchorMin(Vector2 v) {
    // Settles a recent reparenting against the old anchors. Otherwise the Sync in Relayout would
    // take the new parent's branch and leave the Transform where it was.
    Sync();
    anchorMin_ = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    // anchoredPosition is kept, so with the anchors together the Transform stays and the rectangle
    // shifts around it: 100 wide, pivot 0.5 to 0, goes from -50...50 to 0...100.
    pivot_ = v;
    Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Sync();
    sizeDelta_ = v;
    Relayout();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    // Without this flag Sync would see an unmoved Transform and not write the new value. No
    // Relayout is needed, as moving changes no size and children follow the Transform.
    needApply_ = true;
    Sync();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 lp = transform().localPosition();
    transform().SetLocalPosition({lp.x, lp.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    // Moves the lower-left corner and holds the opposite one. For size 100, pivot 0.5, position 0,
    // setting -30 gives d = 20, size 80 and position 10, so the edges are -30 and 50.
    Set(anchorMin_, anchorMax_, pivot_, sizeDelta_ - d, anchoredPosition() + Vector2::Scale(d, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    Set(anchorMin_, anchorMax_, pivot_, sizeDelta_ + d, anchoredPosition() + Vector2::Scale(d, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parent = ParentSize();
    Vector2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta: 300 wide in a parent of 800 with anchors 0 and 1
    // needs -500.
    if (axis == Axis::Horizontal) sd.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::Set(Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 size, Vector2 pos) {
    Sync();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = size;
    anchoredPosition_ = pos;
    needApply_ = true;
    Relayout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Applies any pending position first, so the corners are not taken from an outdated Transform.
    Sync();
    auto c = GetLocalCorners();
    for (auto& p : c) p = transform().TransformPoint(p);
    return c;
}

// ---------------------------------------------------------------- utility --

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                              const Camera* cam, Vector3& world) {
    Vector3 origin, dir;
    if (cam) {
        Ray r = cam->ScreenPointToRay(Vector3(screen));
        origin = r.origin;
        dir = r.direction;
    } else {
        origin = Vector3(screen);   // overlay: world units are pixels, the screen looks along +z
        dir = Vector3::forward();
    }
    const Transform& t = rt.transform();
    Vector3 n = t.rotation() * Vector3::forward();
    float denom = Vector3::Dot(n, dir);
    // The ray runs almost parallel to the plane, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float d = Vector3::Dot(t.position() - origin, n) / denom;
    // Only a camera has a behind; on an overlay, a rectangle at z -5 gives d = -5 and is still
    // hit.
    if (cam && d < 0) return false;
    world = origin + dir * d;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rt, screen, cam, w)) return false;
    Vector3 l = rt.transform().InverseTransformPoint(w);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
    return rt.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// ------------------------------------------------------------ scene data ---

void RectTransform::Reflect(TypeInfo<RectTransform>& t) {
    // Fields bind to the members rather than the setters, so loaded values reach the Transform at
    // the first Sync, where needApply_ starts out true.
    t.Base<Component>();
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("pivot", &RectTransform::pivot_);
}

ENGINE_REGISTER_TYPE(RectTransform, "RectTransform")

}  // namespace engine
