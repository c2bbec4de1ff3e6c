#include "game/Window/Window_DragFrame.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Core/SlotPiece.h"
#include "game/Window/LevelController_Window.h"
#include "game/Window/Window_Frame.h"

using engine::Vector3;
using engine::tween::Ease;

float Window_DragFrame::GetTime(Vector3 start, Vector3 end, float speed) {
    return slotpiece::ClampedFlyTime(start, end, speed);
}

void Window_DragFrame::OnEnable() {
    slotpiece::Connect(*this, _dragController);
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    startRotation = transform().eulerAngles();
    startScale = transform().localScale().x;
    startPosition = transform().position();
}

void Window_DragFrame::OnDisable() {
    slotpiece::Disconnect(*this, _dragController);
}

void Window_DragFrame::Start() {
    isActive = true;
    isPlaced = false;
}

void Window_DragFrame::OnDraggingStart() {
    if (!isActive || isPlaced) return;
    if (selectedWall && selectedWall.get() != this) return;
    if (_Window && _Window->isLocked) return;
    engine::tween::Kill(transform());
    selectedWall = this;
    if (_Window) _Window->OnFrameDragStart(this);
    engine::tween::Scale(transform(), 1.0f, 0.15f).SetEase(Ease::OutBack);
}

void Window_DragFrame::OnDragging(Vector3 p) {
    if (!Holding()) return;
    const Vector3 pos = transform().position();
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed);
    transform().SetPosition(Vector3::Lerp(pos, {p.x, p.y, pos.z}, k));
}

void Window_DragFrame::OnDraggingEnd() {
    if (!Holding()) return;
    selectedWall = nullptr;
    if (targetPos && Vector3::Distance(transform().position(), targetPos->transform().position()) <= correctDistance)
        AttachToFramePoint();
    else
        DropError();
}

void Window_DragFrame::AttachToFramePoint() {
    if (isPlaced) return;
    isActive = false;
    isPlaced = true;
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    if (woodPlaceClip && audioSource) audioSource->PlayOneShot(woodPlaceClip);
    const Vector3 to = targetPos ? targetPos->transform().position() : t.position();
    const float flyTime = GetTime(t.position(), to, moveSpeed);
    if (_Window) _Window->SetDragLock(true);
    engine::Ref<Window_Frame> slot = targetPos;
    const float animationTime = slot ? slot->AnimationTime : 0.0f;
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, to, flyTime).SetEase(Ease::OutSine))
        .Join(engine::tween::Rotate(t, {0, 0, 0}, 0.25f))
        .AppendCallback([this, slot] {
            if (_renderer) _renderer->SetActive(false);
            if (slot && slot->_renderer) slot->_renderer->SetEnabled(true);
            if (slot && slot->_animator) slot->_animator->SetEnabled(true);
            if (nailClip && audioSource) audioSource->PlayOneShot(nailClip);
        })
        .AppendInterval(animationTime)
        .AppendCallback([this] {
            OnProgress.Invoke();
            if (!_Window) return;
            _Window->OnFramePlaced(myNum);
            _Window->SetDragLock(false);
            _Window->Complete(this);
        })
        .SetTarget(t);
}

void Window_DragFrame::DropError() {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    engine::tween::Move(t, startPosition, 0.5f).SetEase(Ease::InOutSine);
    engine::tween::Scale(t, startScale, 0.2f).SetEase(Ease::OutSine);
    engine::tween::Rotate(t, startRotation, 0.2f);
    if (_Window) _Window->SetDragLock(false);
}

void Window_DragFrame::IsDraggable(bool value) {
    if (_dragController) _dragController->canDrag = value;
    isActive = value;
}

void Window_DragFrame::MoveAble() {
    if (_dragController) _dragController->isMoveAble = true;
}

void Window_DragFrame::ResetTool() {
    isActive = true;
    isPlaced = false;
    selectedWall = nullptr;
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    t.SetPosition(startPosition);
    t.SetEulerAngles(startRotation);
    t.SetLocalScale({startScale, startScale, startScale});
}

void Window_DragFrame::Reflect(engine::TypeInfo<Window_DragFrame>& t) {
    t.Base<engine::Component>();
    t.Field("_Window", &Window_DragFrame::_Window);
    t.Field("_dragController", &Window_DragFrame::_dragController);
    t.Field("targetPos", &Window_DragFrame::targetPos);
    t.Field("_renderer", &Window_DragFrame::_renderer);
    t.Field("woodPlaceClip", &Window_DragFrame::woodPlaceClip);
    t.Field("nailClip", &Window_DragFrame::nailClip);
    t.Field("audioSource", &Window_DragFrame::audioSource);
    t.Field("moveSpeed", &Window_DragFrame::moveSpeed);
    t.Field("correctDistance", &Window_DragFrame::correctDistance);
    t.Field("myNum", &Window_DragFrame::myNum);
    t.Field("startRotation", &Window_DragFrame::startRotation);
    t.Field("startPosition", &Window_DragFrame::startPosition);
    t.Field("startScale", &Window_DragFrame::startScale);
    t.Field("isActive", &Window_DragFrame::isActive);
    t.Field("isPlaced", &Window_DragFrame::isPlaced);
    t.Method("IsDraggable", &Window_DragFrame::IsDraggable);
    t.Method("ResetTool", &Window_DragFrame::ResetTool);
    t.Method("MoveAble", &Window_DragFrame::MoveAble);
}

ENGINE_REGISTER_TYPE(Window_DragFrame, "Window_DragFrame")
