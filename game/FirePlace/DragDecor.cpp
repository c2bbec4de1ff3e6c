/*
 * Carries one decoration from pick-up to its slot or back to rest. selectedDecor is shared by all
 * instances: OnDraggingStart claims it, Holding tests it during the drag and at release, and
 * OnDraggingEnd clears it before choosing PlaceDecor or Miss. PlaceDecor ends by reporting to the
 * slot and hiding the piece.
 */
#include "game/FirePlace/DragDecor.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Core/SlotPiece.h"
#include "game/FirePlace/DecorItem.h"

using engine::Vector3;
using engine::tween::Ease;

float DragDecor::GetTime(Vector3 start, Vector3 end, float speed) {
    return slotpiece::ClampedFlyTime(start, end, speed);
}

void DragDecor::OnEnable() {
    slotpiece::Connect(*this, _dragController);
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    // Taken anew at each enable, replacing whatever the fields held. Only the x scale is kept, and
    // ResetTool writes it to all three axes.
    startRotation = transform().eulerAngles();
    startScale = transform().localScale().x;
}

void DragDecor::OnDisable() {
    slotpiece::Disconnect(*this, _dragController);
}

void DragDecor::Start() {
    isActive = true;
    isPlaced = false;
    if (startFromZero) {
        transform().SetPosition({0, 0, 0});
        transform().SetEulerAngles({0, 0, 0});
    }
    if (targetItem) targetItem->EnableHint();
}

// Null when the target or its outline is not set; a release then counts as a miss, and PlaceDecor
// stays where it is.
engine::Transform* DragDecor::Anchor() const {
    if (!targetItem || !targetItem->hintRenderer) return nullptr;
    return &targetItem->hintRenderer->transform();
}

void DragDecor::OnDraggingStart() {
    if (!isActive || isPlaced) return;
    if (selectedDecor && selectedDecor.get() != this) return;
    selectedDecor = this;
    // A glide home from an earlier miss may still be running and would pull against the finger.
    engine::tween::Kill(transform());
    if (_renderer) engine::tween::Scale(_renderer->transform(), 1.0f, 0.15f).SetEase(Ease::OutBack);
}

void DragDecor::OnDragging(Vector3 p) {
    if (!Holding()) return;
    const Vector3 pos = transform().position();
    // Share of the remaining gap covered in this frame: at 60 frames per second and speed 6 it is
    // 0.1, so a piece 2 units behind moves 0.2.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed);
    transform().SetPosition(Vector3::Lerp(pos, {p.x, p.y, pos.z}, k));
}

void DragDecor::OnDraggingEnd() {
    if (!Holding()) return;
    selectedDecor = nullptr;
    engine::Transform* anchor = Anchor();
    // Depth counts in this distance: 0.6 across and 0.6 deep is about 0.85, still within the
    // default 1.
    if (anchor && Vector3::Distance(transform().position(), anchor->position()) <= correctDistance) PlaceDecor();
    else Miss();
}

void DragDecor::PlaceDecor() {
    if (isPlaced) return;
    isActive = false;
    isPlaced = true;
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    if (onPlaceClip && audioSource) audioSource->PlayOneShot(onPlaceClip);
    engine::Transform* anchor = Anchor();
    const Vector3 to = anchor ? anchor->position() : t.position();
    engine::Ref<DecorItem> slot = targetItem;
    // The turn runs beside the flight, OnProgress follows the landing, and only after the punch
    // does the slot's decoration replace the piece. A flight of 3 units at speed 6 takes 0.5 s.
    // The sequence's target is the transform that ResetTool passes to Kill.
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, to, GetTime(t.position(), to, moveSpeed)).SetEase(Ease::OutSine))
        .Join(engine::tween::Rotate(t, {0, 0, 0}, 0.25f).SetEase(Ease::OutSine))
        .AppendCallback([] { OnProgress.Invoke(); })
        .Append(engine::tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 5, 1.0f))
        .AppendCallback([this, slot] {
            if (slot) slot->PlaceDercod();
            gameObject().SetActive(false);
        })
        .SetTarget(t);
}

void DragDecor::Miss() {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    engine::tween::LocalMove(t, startPosition, 0.4f).SetEase(Ease::InOutSine);
    engine::tween::Rotate(t, startRotation, 0.3f).SetEase(Ease::OutSine);
    if (_renderer) engine::tween::Scale(_renderer->transform(), startScale, 0.2f).SetEase(Ease::OutSine);
}

void DragDecor::IsDraggable(bool value) {
    if (_dragController) _dragController->canDrag = value;
    isActive = value;
}

void DragDecor::ResetTool() {
    isActive = true;
    isPlaced = false;
    selectedDecor = nullptr;
    engine::Transform& t = transform();
    // A running flight or glide would overwrite the rest pose on its next step, so it goes first.
    engine::tween::Kill(t);
    t.SetPosition(startPosition);
    t.SetEulerAngles(startRotation);
    t.SetLocalScale({startScale, startScale, startScale});
}

void DragDecor::Reflect(engine::TypeInfo<DragDecor>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &DragDecor::_dragController);
    t.Field("targetItem", &DragDecor::targetItem);
    t.Field("_renderer", &DragDecor::_renderer);
    t.Field("onPlaceClip", &DragDecor::onPlaceClip);
    t.Field("moveSpeed", &DragDecor::moveSpeed);
    t.Field("correctDistance", &DragDecor::correctDistance);
    t.Field("startFromZero", &DragDecor::startFromZero);
    t.Field("startPosition", &DragDecor::startPosition);
    t.Field("startRotation", &DragDecor::startRotation);
    t.Field("startScale", &DragDecor::startScale);
    t.Field("isActive", &DragDecor::isActive);
    t.Field("isPlaced", &DragDecor::isPlaced);
    t.Field("audioSource", &DragDecor::audioSource);
    t.Method("IsDraggable", &DragDecor::IsDraggable);
    t.Method("ResetTool", &DragDecor::ResetTool);
}

ENGINE_REGISTER_TYPE(DragDecor, "DragDecor")
