#include "game/Window/Window_DragGlasses.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Core/SlotPiece.h"
#include "game/Window/LevelController_Glass.h"

using engine::Vector3;
using engine::tween::Ease;

float Window_DragGlasses::GetTime(Vector3 start, Vector3 end, float speed) {
    return slotpiece::ClampedFlyTime(start, end, speed);
}

void Window_DragGlasses::OnEnable() {
    slotpiece::Connect(*this, _dragController);
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    startRotation = transform().eulerAngles();
    startScale = transform().localScale().x;
    startPosition = transform().position();
}

void Window_DragGlasses::OnDisable() {
    slotpiece::Disconnect(*this, _dragController);
}

void Window_DragGlasses::Start() {
    isActive = true;
    isPlaced = false;
    if (startFromZero) {
        transform().SetPosition({0, 0, 0});
        transform().SetEulerAngles({0, 0, 0});
    }
}

void Window_DragGlasses::OnDraggingStart() {
    if (!isActive || isPlaced) return;
    if (selectedWall && selectedWall.get() != this) return;
    selectedWall = this;
    engine::tween::Kill(transform());
    if (_renderer) engine::tween::Scale(_renderer->transform(), 1.0f, 0.15f).SetEase(Ease::OutBack);
}

void Window_DragGlasses::OnDragging(Vector3 p) {
    if (!Holding()) return;
    const Vector3 pos = transform().position();
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed);
    transform().SetPosition(Vector3::Lerp(pos, {p.x, p.y, pos.z}, k));
}

void Window_DragGlasses::OnDraggingEnd() {
    if (!Holding()) return;
    selectedWall = nullptr;
    if (targetPos && Vector3::Distance(transform().position(), targetPos->position()) <= correctDistance) PlaceGlass();
    else Miss();
}

void Window_DragGlasses::PlaceGlass() {
    if (isPlaced) return;
    isActive = false;
    isPlaced = true;
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    if (onPlaceClip && audioSource) audioSource->PlayOneShot(onPlaceClip);
    const Vector3 to = targetPos ? targetPos->position() : t.position();
    engine::Ref<engine::Transform> anchor = targetPos;
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, to, GetTime(t.position(), to, moveSpeed)).SetEase(Ease::OutSine))
        .Join(engine::tween::Rotate(t, {0, 0, 0}, 0.25f).SetEase(Ease::OutSine))
        .AppendCallback([] { OnProgress.Invoke(); })
        .Append(engine::tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 5, 1.0f))
        .AppendCallback([this, anchor] {
            if (anchor) anchor->gameObject().SetActive(true);
            gameObject().SetActive(false);
            if (_Glass) _Glass->Place();
        })
        .SetTarget(t);
}

void Window_DragGlasses::Miss() {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    engine::tween::Move(t, startPosition, 0.5f).SetEase(Ease::InOutSine);
    if (_renderer) engine::tween::Scale(_renderer->transform(), startScale, 0.2f).SetEase(Ease::OutSine);
    engine::tween::Rotate(t, startRotation, 0.2f);
}

void Window_DragGlasses::IsDraggable(bool value) {
    if (_dragController) _dragController->canDrag = value;
    isActive = value;
}

void Window_DragGlasses::ResetTool() {
    isActive = true;
    isPlaced = false;
    selectedWall = nullptr;
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    t.SetPosition(startPosition);
    t.SetEulerAngles(startRotation);
    t.SetLocalScale({startScale, startScale, startScale});
}

void Window_DragGlasses::Reflect(engine::TypeInfo<Window_DragGlasses>& t) {
    t.Base<engine::Component>();
    t.Field("_Glass", &Window_DragGlasses::_Glass);
    t.Field("_dragController", &Window_DragGlasses::_dragController);
    t.Field("targetPos", &Window_DragGlasses::targetPos);
    t.Field("_renderer", &Window_DragGlasses::_renderer);
    t.Field("onPlaceClip", &Window_DragGlasses::onPlaceClip);
    t.Field("moveSpeed", &Window_DragGlasses::moveSpeed);
    t.Field("correctDistance", &Window_DragGlasses::correctDistance);
    t.Field("startFromZero", &Window_DragGlasses::startFromZero);
    t.Field("startRotation", &Window_DragGlasses::startRotation);
    t.Field("startPosition", &Window_DragGlasses::startPosition);
    t.Field("startScale", &Window_DragGlasses::startScale);
    t.Field("isActive", &Window_DragGlasses::isActive);
    t.Field("isPlaced", &Window_DragGlasses::isPlaced);
    t.Field("audioSource", &Window_DragGlasses::audioSource);
    t.Method("IsDraggable", &Window_DragGlasses::IsDraggable);
    t.Method("ResetTool", &Window_DragGlasses::ResetTool);
}

ENGINE_REGISTER_TYPE(Window_DragGlasses, "Window_DragGlasses")
