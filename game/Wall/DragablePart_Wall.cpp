/*
 * Lets a brick be dragged to its anchor and either fixes it there or sends it home. The
 * controller's events drive the three drag handlers, with isActive marking a running drag and
 * isPlaced locking the brick for good. A hit plays a chain of tweens that ends by swapping the
 * brick for the anchor's object and reporting to the brick manager. A miss returns to the pose
 * saved in Start.
 */
#include "game/Wall/DragablePart_Wall.h"

#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/Wall/BrickManager.h"

using engine::Vector3;
using engine::tween::Ease;

// Gives a constant speed whatever the distance: 4 units at speed 8 take 0.5 s. The negated test
// also catches NaN, and a speed of zero or less gives 0 rather than a division by zero.
float DragablePart_Wall::GetTime(Vector3 start, Vector3 end, float speed) {
    if (!(speed > 0.0f)) return 0.0f;
    return Vector3::Distance(start, end) / speed;
}

void DragablePart_Wall::OnEnable() {
    cam = engine::Camera::main();
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        _audioSource = source;
    }
    // OnEnable runs again whenever the brick is re-enabled; comparing with the remembered
    // controller keeps the handlers from being added twice, which would run each drag step twice.
    if (_dragController && subscribed.get() != _dragController.get()) {
        _dragController->OnDragStart.Add(this, &DragablePart_Wall::OnDraggingStart);
        _dragController->OnDraging.Add(this, &DragablePart_Wall::OnDragging);
        _dragController->OnDragEnd.Add(this, &DragablePart_Wall::OnDraggingEnd);
        subscribed = _dragController;
    }
}

// Saves the home pose that ResetTool returns to. Just the x scale is kept, so the brick is
// expected to be scaled uniformly.
void DragablePart_Wall::Start() {
    startPosition = transform().position();
    startRotation = transform().eulerAngles();
    startScale = transform().localScale().x;
}

void DragablePart_Wall::SetSortingOrder(int order) {
    for (auto& r : spriteRenderers)
        if (r) r->sortingOrder = order;
}

void DragablePart_Wall::OnDraggingStart() {
    if (isPlaced) return;
    selectedWall = this;
    isActive = true;
    SetSortingOrder(10);
    // Stops a return still under way from an earlier miss, which would otherwise pull the brick
    // away from the finger.
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), 2.5f, 0.3f);
}

void DragablePart_Wall::OnDragging(Vector3 p) {
    if (!isActive || isPlaced) return;
    transform().SetPosition(p);
}

void DragablePart_Wall::OnDraggingEnd() {
    // A release counts only if a drag was accepted, so a placed brick cannot be placed a second
    // time.
    if (!isActive || isPlaced) return;
    SetSortingOrder(6);
    // Measured from the brick's own position and inclusive: 0.4 units away snaps, 0.6 goes home.
    // Without a target the brick is always sent back.
    if (targetPos && Vector3::Distance(transform().position(), targetPos->position()) <= kSnapDistance) {
        PlaceWall();
        return;
    }
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), 0.7f, 0.3f);
    ResetTool();
}

void DragablePart_Wall::PlaceWall() {
    isActive = false;
    // Set before the flight begins, so drag events arriving during the tweens are ignored.
    isPlaced = true;
    if (!targetPos) return;
    engine::Transform& t = transform();
    engine::Ref<engine::Transform> anchor = targetPos;
    // Flight, then a pop to 2.9 in 0.15 s and a settle to the anchor's scale in 0.05 s; the 0.2 s
    // turn runs alongside and spans both. The anchor is held as a Ref and tested again at each
    // stage, since it may be destroyed while a tween runs.
    engine::tween::Move(t, anchor->position(), GetTime(t.position(), anchor->position(), moveSpeed))
        .SetEase(Ease::OutSine)
        .OnComplete([this, anchor] {
            if (!anchor) return;
            engine::Transform& self = transform();
            engine::tween::Rotate(self, anchor->eulerAngles(), 0.2f, engine::tween::RotateMode::Fast);
            if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
            if (_audioSource && wallPlaceClip) {
                _audioSource->clip = wallPlaceClip;
                _audioSource->Play();
            }
            engine::tween::Scale(self, 2.9f, 0.15f).OnComplete([this, anchor] {
                if (!anchor) return;
                engine::tween::Scale(transform(), anchor->localScale(), 0.05f).OnComplete([this, anchor] {
                    // The brick is hidden and the anchor's object shown in its place, and the
                    // listeners hear of it before the manager counts, which may complete the whole
                    // step.
                    gameObject().SetActive(false);
                    if (anchor) anchor->gameObject().SetActive(true);
                    OnProgress.Invoke();
                    if (brickManager) brickManager->OnPlace();
                });
            });
        });
}

// The slide home takes as long as the distance needs at moveSpeed, while rotation and scale finish
// in 0.2 s. Clearing isActive first makes further drag events do nothing until a new drag starts.
void DragablePart_Wall::ResetTool() {
    isActive = false;
    selectedWall = nullptr;
    engine::Transform& t = transform();
    engine::tween::Move(t, startPosition, GetTime(t.position(), startPosition, moveSpeed)).SetEase(Ease::OutSine);
    engine::tween::Rotate(t, startRotation, 0.2f);
    engine::tween::Scale(t, startScale, 0.2f);
}

// A setter despite its name: it changes the controller and leaves isActive and isPlaced alone.
void DragablePart_Wall::IsDraggable(bool value) {
    if (_dragController) _dragController->SetEnabled(value);
}

void DragablePart_Wall::Reflect(engine::TypeInfo<DragablePart_Wall>& t) {
    t.Base<engine::Component>();
    t.Field("brickManager", &DragablePart_Wall::brickManager);
    t.Field("_dragController", &DragablePart_Wall::_dragController);
    t.Field("targetPos", &DragablePart_Wall::targetPos);
    t.Field("wallPlaceClip", &DragablePart_Wall::wallPlaceClip);
    t.Field("spriteRenderers", &DragablePart_Wall::spriteRenderers);
    t.Field("moveSpeed", &DragablePart_Wall::moveSpeed);
    t.Field("startRotation", &DragablePart_Wall::startRotation);
    t.Field("startPosition", &DragablePart_Wall::startPosition);
    t.Field("startScale", &DragablePart_Wall::startScale);
    t.Field("isActive", &DragablePart_Wall::isActive);
    t.Field("isPlaced", &DragablePart_Wall::isPlaced);
    t.Field("startOrder", &DragablePart_Wall::startOrder);
    t.Method("IsDraggable", &DragablePart_Wall::IsDraggable);
    t.Method("ResetTool", &DragablePart_Wall::ResetTool);
}

ENGINE_REGISTER_TYPE(DragablePart_Wall, "DragablePart_Wall")
