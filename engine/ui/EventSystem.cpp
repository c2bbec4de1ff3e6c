/*
 * Turns touches and the mouse position into pointer events on game objects. Each frame the current
 * EventSystem advances one tracked touch, then the hovering mouse; both raycast for the object
 * underneath and then send enter and exit events, while presses, clicks and drags come from the
 * touch alone. ExecuteEvents finds the components that handle an event and calls them. Handlers
 * may destroy objects at any step, so targets are held as Ref and looked up again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {

// ---------------------------------------------------------- pointer data ---

bool RaycastResult::isValid() const { return module.get() && gameObject.get(); }

// Null has two meanings here: nothing was hit, or the raycaster that was hit has no camera, as
// with an overlay canvas.
Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

// ------------------------------------------------------------ raycasters ---

void BaseRaycaster::OnEnable() { UISystem::Add(UISystem::Get().raycasters, *this); }
void BaseRaycaster::OnDisable() { UISystem::Remove(UISystem::Get().raycasters, *this); }

// ---------------------------------------------------------------- events ---

namespace {
// Ties an event to the bit tested in a component's hookMask, the method to call and the name used
// to label the call.
struct HookInfo {
    unsigned bit;
    void (Component::*fn)(PointerEventData&);
    const char* name;
};

HookInfo Hook(PointerEvent e) {
    switch (e) {
        case PointerEvent::Down: return {kHookPointerDown, &Component::OnPointerDown, "OnPointerDown"};
        case PointerEvent::Up: return {kHookPointerUp, &Component::OnPointerUp, "OnPointerUp"};
        case PointerEvent::Click: return {kHookPointerClick, &Component::OnPointerClick, "OnPointerClick"};
        case PointerEvent::Enter: return {kHookPointerEnter, &Component::OnPointerEnter, "OnPointerEnter"};
        case PointerEvent::Exit: return {kHookPointerExit, &Component::OnPointerExit, "OnPointerExit"};
        case PointerEvent::BeginDrag: return {kHookBeginDrag, &Component::OnBeginDrag, "OnBeginDrag"};
        case PointerEvent::Drag: return {kHookDrag, &Component::OnDrag, "OnDrag"};
        case PointerEvent::EndDrag: return {kHookEndDrag, &Component::OnEndDrag, "OnEndDrag"};
    }
    // Bit 0 matches no component's mask, so the null method pointer is never called.
    return {0, nullptr, ""};
}

// Two presses on the same object must be less than this far apart for clickCount to grow.
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

// Both conditions must hold on the same component: a disabled handler does not make its object a
// target, so GetEventHandler goes on to the parents.
bool ExecuteEvents::CanHandle(const GameObject& g, PointerEvent e) {
    unsigned bit = Hook(e).bit;
    for (auto& c : g.components())
        if ((c->hookMask() & bit) && c->isActiveAndEnabled()) return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, PointerEvent e) {
    if (!target) return false;
    HookInfo h = Hook(e);
    // Handlers may add or remove components: take the list first.
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if ((c->hookMask() & h.bit) && c->isActiveAndEnabled()) handlers.emplace_back(*c);
    for (auto& r : handlers) {
        Component* c = r.get();
        // An earlier handler in this loop may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        // Done before each handler, so that what Reset clears does not carry over from one handler
        // to the next.
        data.Reset();
        std::string what = c->TypeName() + "." + h.name;
        detail::InvokeGuarded(c, what.c_str(), [&] { (c->*h.fn)(data); });
    }
    // True if there were handlers at the start, even when some were gone before their turn.
    return !handlers.empty();
}

// Nearest object that handles the event, starting with the target itself and going up, so a click
// on a label inside a button finds the button.
GameObject* ExecuteEvents::GetEventHandler(GameObject* target, PointerEvent e) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        if (CanHandle(t->gameObject(), e)) return &t->gameObject();
    return nullptr;
}

// Only the nearest handling object receives the event; it does not travel on to further parents.
// The returned object is the one chosen before its handlers ran.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& data, PointerEvent e) {
    GameObject* h = GetEventHandler(root, e);
    if (h) Execute(h, data, e);
    return h;
}

// ---------------------------------------------------------- event system ---

EventSystem* EventSystem::current() {
    auto* ui = World::Current().FindSystem<UISystem>();
    if (!ui) return nullptr;
    // The first active system in the list wins; Update makes the others stand idle.
    for (auto& r : ui->eventSystems)
        if (EventSystem* e = r.get(); e && e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::OnEnable() { UISystem::Add(UISystem::Get().eventSystems, *this); }

// Replacing the pointer data also drops lastPress and clickCount, so a double click cannot span a
// disable.
void EventSystem::OnDisable() {
    UISystem::Remove(UISystem::Get().eventSystems, *this);
    // Objects may be going away with us: forget the pointers without events.
    touch_ = PointerEventData(this);
    hover_ = PointerEventData(this);
    touchActive_ = hoverActive_ = false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    if (touchActive_ && touch_.pointerId == pointerId) return &touch_;
    if (hoverActive_ && hover_.pointerId == pointerId) return &hover_;
    return nullptr;
}

void EventSystem::RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // A copy, so that changes to the registered list during the loop cannot upset the iteration.
    auto list = UISystem::Get().raycasters;
    for (auto& r : list)
        if (BaseRaycaster* rc = r.get(); rc && rc->isActiveAndEnabled()) rc->Raycast(data, results);
    // Puts the topmost result first. Raycaster priority and then camera depth are compared only
    // between different raycasters; the remaining keys apply within one raycaster too.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        BaseRaycaster* ma = a.module.get();
        BaseRaycaster* mb = b.module.get();
        if (ma && mb && ma != mb) {
            if (ma->sortOrderPriority() != mb->sortOrderPriority())
                return ma->sortOrderPriority() > mb->sortOrderPriority();
            Camera* ca = ma->eventCamera();
            Camera* cb = mb->eventCamera();
            // A camera with a higher depth draws later, so its results lie on top. Without a
            // camera on both sides this key is skipped.
            if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        }
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        // Depths are comparable only under a shared root; otherwise distance decides, nearer
        // first.
        if (a.depth != b.depth && ma && mb && ma->rootRaycaster() == mb->rootRaycaster()) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

// Uses its own pointer data, so asking never disturbs the tracked pointers. One hit is enough, so
// nothing is sorted.
bool EventSystem::OverUI(Vector2 screen) const {
    PointerEventData d(const_cast<EventSystem*>(this));
    d.position = screen;
    std::vector<RaycastResult> results;
    auto list = UISystem::Get().raycasters;
    for (auto& r : list) {
        BaseRaycaster* rc = r.get();
        if (!rc || !rc->isActiveAndEnabled() || !rc->isUI()) continue;
        rc->Raycast(d, results);
        if (!results.empty()) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (int i = 0, n = Input::touchCount(); i < n; ++i)
        if (OverUI(Input::GetTouch(i).position)) return true;
    return Input::mousePresent() && OverUI(Vector2(Input::mousePosition()));
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Negative ids mean the mouse, matching the -1 that ProcessHover assigns.
    if (pointerId < 0) return OverUI(Vector2(Input::mousePosition()));
    for (int i = 0, n = Input::touchCount(); i < n; ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) return OverUI(t.position);
    }
    return false;
}

// Takes the first result whose raycaster and object still exist. hits_ is a member so its storage
// is reused, and it is emptied afterwards to hold no stale results.
void EventSystem::RaycastPointer(PointerEventData& data) {
    RaycastAll(data, hits_);
    data.pointerCurrentRaycast.Clear();
    for (auto& h : hits_)
        if (h.isValid()) {
            data.pointerCurrentRaycast = h;
            break;
        }
    hits_.clear();
}

void EventSystem::Update() {
    if (current() != this) return;
    // Touch goes first, because ProcessHover depends on touchActive_ being settled for this frame.
    ProcessTouch();
    ProcessHover();
}

// Follows a single touch from its Began phase to its end; other fingers are ignored meanwhile. A
// frame runs press, or enter/exit, then drag, or else release.
void EventSystem::ProcessTouch() {
    int n = Input::touchCount();
    Touch touch;
    bool found = false;
    if (touchActive_) {
        for (int i = 0; i < n && !found; ++i) {
            touch = Input::GetTouch(i);
            found = touch.fingerId == touch_.pointerId;
        }
        if (!found) {
            // The touch vanished without an end: let go of everything.
            Release(touch_, nullptr, false);
            touchActive_ = false;
        }
    }
    if (!touchActive_) {
        // Only a touch that begins now is taken up, so a finger that was already down when the
        // followed one lifted is never adopted halfway.
        for (int i = 0; i < n && !found; ++i) {
            touch = Input::GetTouch(i);
            found = touch.phase == TouchPhase::Began;
        }
        if (!found) return;
        if (hoverActive_) {
            // The mouse leaves what it hovered before the touch enters anything, so an object gets
            // its Exit before a new Enter.
            EnterExit(hover_, nullptr);
            hoverActive_ = false;
        }
        // Starts clean but keeps the press history, which Press needs to recognise a double click.
        PointerEventData fresh(this);
        fresh.lastPress = touch_.lastPress;
        fresh.clickTime = touch_.clickTime;
        fresh.clickCount = touch_.clickCount;
        touch_ = fresh;
        touch_.pointerId = touch.fingerId;
        touch_.position = touch.position;
        touchActive_ = true;
    }
    bool began = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Needs the previous position, so it must come before the position is overwritten.
    touch_.delta = began ? Vector2{} : touch.position - touch_.position;
    touch_.position = touch.position;
    touch_.button = InputButton::Left;
    RaycastPointer(touch_);
    Ref<GameObject> over = touch_.pointerCurrentRaycast.gameObject;

    if (began) Press(touch_, over.get());
    if (released) {
        // A cancelled touch still gets Up, EndDrag and Exit, but never Click.
        Release(touch_, over.get(), touch.phase == TouchPhase::Ended);
        touchActive_ = false;
        return;
    }
    // On the first frame Press has already done the entering, which must precede Down.
    if (!began) EnterExit(touch_, over.get());
    Drag(touch_);
}

void EventSystem::ProcessHover() {
    // The mouse hovers only while no finger is down; otherwise whatever it hovered receives Exit
    // once.
    bool want = !touchActive_ && Input::touchCount() == 0 && Input::mousePresent();
    if (!want) {
        if (hoverActive_) {
            EnterExit(hover_, nullptr);
            hoverActive_ = false;
        }
        return;
    }
    Vector2 p(Input::mousePosition());
    if (!hoverActive_) {
        hover_ = PointerEventData(this);
        hover_.pointerId = -1;
        // Starting at the current position makes the first delta zero instead of a jump.
        hover_.position = p;
        hoverActive_ = true;
    }
    hover_.delta = p - hover_.position;
    hover_.position = p;
    RaycastPointer(hover_);
    Ref<GameObject> over = hover_.pointerCurrentRaycast.gameObject;
    EnterExit(hover_, over.get());
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
    Ref<GameObject> overRef(over);
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Set before Down is sent, so a Down handler can clear it to make dragging start with the
    // first movement.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    if (d.pointerEnter.get() != over) EnterExit(d, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(overRef.get(), d, PointerEvent::Down);
    // An object that handles only Click still becomes the pressed object, so Release can match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(overRef.get(), PointerEvent::Click);
    float now = Time::unscaledTime();
    // Each press is measured from the one before: presses at 10.0, 10.2 and 10.4 on one object
    // count 1, 2 and 3, while a next one at 10.8 starts again at 1. If a drag took the press,
    // lastPress is null and the count restarts.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kDoubleClickTime) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = overRef;
    // Looked up separately from the press, so the two may differ, as with a button inside a
    // draggable parent.
    d.pointerDrag = ExecuteEvents::GetEventHandler(overRef.get(), PointerEvent::Drag);
}

// Sends Up, then Click, then EndDrag, then Exit. Fields are cleared only after the events that use
// them.
void EventSystem::Release(PointerEventData& d, GameObject* over, bool allowClick) {
    Ref<GameObject> overRef(over);
    ExecuteEvents::Execute(d.pointerPress.get(), d, PointerEvent::Up);
    // A click needs the object now under the pointer to lead to the same handler that was pressed;
    // sliding off before release gives Up without Click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(overRef.get(), PointerEvent::Click);
    GameObject* press = d.pointerPress.get();
    if (allowClick && d.eligibleForClick && press && press == clickHandler)
        ExecuteEvents::Execute(press, d, PointerEvent::Click);
    d.eligibleForClick = false;
    d.lastPress = d.pointerPress;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    if (d.dragging) ExecuteEvents::Execute(d.pointerDrag.get(), d, PointerEvent::EndDrag);
    d.dragging = false;
    d.pointerDrag.reset();
    EnterExit(d, nullptr);
}

void EventSystem::Drag(PointerEventData& d) {
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        float t = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag starts.
        if (d.useDragThreshold && (d.pressPosition - d.position).sqrMagnitude() < t * t) return;
        ExecuteEvents::Execute(d.pointerDrag.get(), d, PointerEvent::BeginDrag);
        // Control continues below, so the first Drag follows BeginDrag in the same frame.
        d.dragging = true;
    }
    // Where one object handles both press and drag, it keeps the press and can still be clicked
    // after dragging. Otherwise the press is taken once: later passes find pointerPress null, and
    // Execute ignores a null target.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // The drag takes the press from whatever had it.
        ExecuteEvents::Execute(d.pointerPress.get(), d, PointerEvent::Up);
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    ExecuteEvents::Execute(d.pointerDrag.get(), d, PointerEvent::Drag);
}

// Moves the pointer from the object in pointerEnter to the target, or off everything when the
// target is null. Parents count as entered too, and d.hovered lists all objects that are owed an
// Exit.
void EventSystem::EnterExit(PointerEventData& d, GameObject* target) {
    Ref<GameObject> targetRef(target);
    // Also taken when the entered object has been destroyed: its surviving parents get Exit here,
    // and the new chain is then entered from scratch.
    if (!target || !d.pointerEnter) {
        // Moved out first, so the exit handlers run over a list that no longer belongs to the
        // pointer data.
        auto hovered = std::move(d.hovered);
        d.hovered.clear();
        for (auto& h : hovered) ExecuteEvents::Execute(h.get(), d, PointerEvent::Exit);
        if (!targetRef) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (d.pointerEnter && d.pointerEnter.get() == targetRef.get()) return;

    // Leave the old chain up to the first object both chains share, then
    // enter the new one from the target up to it.
    std::vector<Ref<GameObject>> newChain;
    for (Transform* t = &targetRef->transform(); t; t = t->parent()) newChain.emplace_back(t->gameObject());
    GameObject* common = nullptr;
    std::vector<Ref<GameObject>> oldChain;
    if (GameObject* old = d.pointerEnter.get()) {
        // Going from A/B/C to A/D, the old chain gathers C and B and stops at A. C and B get Exit,
        // D gets Enter, and A gets neither.
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            GameObject* g = &t->gameObject();
            if (std::any_of(newChain.begin(), newChain.end(), [g](const Ref<GameObject>& r) { return r.get() == g; })) {
                common = g;
                break;
            }
            oldChain.emplace_back(*g);
        }
    }
    for (auto& r : oldChain) {
        ExecuteEvents::Execute(r.get(), d, PointerEvent::Exit);
        // Drops the object just left, along with any destroyed ones, so neither gets an Exit
        // later.
        std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h == r; });
    }
    // Switched between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    d.pointerEnter = targetRef;
    for (auto& r : newChain) {
        if (r.get() == common) break;
        if (!r) continue;
        ExecuteEvents::Execute(r.get(), d, PointerEvent::Enter);
        d.hovered.push_back(r);
    }
}

void EventSystem::Reflect(TypeInfo<EventSystem>& t) {
    t.Base<Component>();
    // The tracked pointers are left out, as they only describe the running session.
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

void BaseRaycaster::Reflect(TypeInfo<BaseRaycaster>& t) { t.Base<Component>(); }

ENGINE_REGISTER_TYPE(BaseRaycaster, "BaseRaycaster")
ENGINE_REGISTER_TYPE(EventSystem, "EventSystem")

}  // namespace engine
