/*
 * Carries one curtain piece from pick-up to sewn. Picking claims selectedWall, dragging eases the
 * piece toward the finger, and a release near the seam or a contact with it leads to
 * AttachToCutPoint, while a release elsewhere leads to DropError and back to the start.
 * AttachToCutPoint flies the piece in, swaps it for the seam's picture and animation, and reports
 * to cobManager after the seam's delay. isActive and isPlaced gate picks and contacts throughout.
 */
#include "game/Window/Window_DragCurtain.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Core/SlotPiece.h"
#include "game/Window/WindowCobManager.h"
#include "game/Window/Window_Cut.h"

using engine::Vector3;
using engine::tween::Ease;

float Window_DragCurtain::GetTime(Vector3 start, Vector3 end, float speed) {
    return slotpiece::ClampedFlyTime(start, end, speed);
}

void Window_DragCurtain::OnEnable() {
    slotpiece::Connect(*this, _dragController);
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    // The pose is taken on each enable, so wherever the piece stands then becomes its home for
    // DropError and ResetTool. Only x of the scale is kept, which makes the restored scale
    // uniform.
    startRotation = transform().eulerAngles();
    startScale = transform().localScale().x;
    startPosition = transform().position();
}

void Window_DragCurtain::OnDisable() {
    slotpiece::Disconnect(*this, _dragController);
}

void Window_DragCurtain::Start() {
    isActive = true;
    isPlaced = false;
}

void Window_DragCurtain::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void Window_DragCurtain::OnDraggingStart() {
    if (!isActive || isPlaced) return;
    // A different piece that already holds the claim keeps it, so this pick is ignored.
    if (selectedWall && selectedWall.get() != this) return;
    // Ends a flight home and a shrink that DropError may have left running, which would pull
    // against the finger and the growth below.
    engine::tween::Kill(transform());
    if (_renderer) engine::tween::Kill(_renderer->transform());
    selectedWall = this;
    Play(pickClip);
    if (_renderer) engine::tween::Scale(_renderer->transform(), 1.0f, 0.15f).SetEase(Ease::OutBack);
}

void Window_DragCurtain::OnDragging(Vector3 p) {
    if (!Holding()) return;
    const Vector3 pos = transform().position();
    // Share of the gap closed in this frame: a moveSpeed of 10 and a frame of 0.02 seconds give
    // 0.2. The clamp keeps a long frame from overshooting the finger.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed);
    transform().SetPosition(Vector3::Lerp(pos, {p.x, p.y, pos.z}, k));
}

void Window_DragCurtain::OnDraggingEnd() {
    if (!Holding()) return;
    // The claim is dropped before either outcome, so another piece can be picked while this one is
    // still flying.
    selectedWall = nullptr;
    // With a correctDistance of 1, a release 0.8 away from the seam attaches and one 1.2 away goes
    // back; without a target it goes back too.
    if (targetPos && Vector3::Distance(transform().position(), targetPos->transform().position()) <= correctDistance)
        AttachToCutPoint();
    else
        DropError();
}

void Window_DragCurtain::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isActive || isPlaced || !other.CompareTag("Cut")) return;
    // A touched seam replaces the assigned target. If the collider carries no Window_Cut, the
    // target set earlier is used.
    if (auto* cut = other.GetComponent<Window_Cut>()) targetPos = cut;
    if (!targetPos) return;
    // Only this piece's own claim is cleared; one held by another piece stays.
    if (selectedWall.get() == this) selectedWall = nullptr;
    AttachToCutPoint();
}

void Window_DragCurtain::AttachToCutPoint() {
    // A contact and a release can both lead here. The flag set below lets only the first through,
    // so the piece is not reported twice.
    if (isPlaced) return;
    isActive = false;
    isPlaced = true;
    Play(dropClip);
    engine::Transform& t = transform();
    engine::Ref<Window_Cut> cut = targetPos;
    Vector3 to = t.position();
    // Aims at the seam's picture where there is one, so that the picture appears where the piece
    // lands. Without a seam the piece stays at its position.
    if (cut) to = cut->_renderer ? cut->_renderer->transform().position() : cut->transform().position();
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, to, GetTime(t.position(), to, moveSpeed)).SetEase(Ease::OutSine))
        .Append(engine::tween::Rotate(t, {0, 0, 0}, 0.25f))
        .AppendCallback([this, cut] {
            // The piece's picture goes off in the same callback that turns the seam's on, so one
            // replaces the other without a gap.
            if (_renderer) _renderer->SetActive(false);
            if (cut && cut->_renderer) cut->_renderer->SetEnabled(true);
            if (cut && cut->_animator) cut->_animator->SetEnabled(true);
            Play(sewingClip);
            // The report waits for the seam's animation, so the manager's completion comes after
            // the last piece is sewn. Without a seam the delay is 0.
            engine::tween::DelayedCall(cut ? cut->AnimationTime : 0.0f, [this] {
                if (cobManager) cobManager->CompleteACob();
                OnProgress.Invoke();
            });
        })
        .SetTarget(t);
}

void Window_DragCurtain::DropError() {
    Play(dropErrorClip);
    if (_renderer) {
        // A release within 0.15 seconds of the pick finds the growth still running, so it is ended
        // before the shrink starts on the same transform.
        engine::tween::Kill(_renderer->transform());
        engine::tween::Scale(_renderer->transform(), 0.4f, 0.5f);
    }
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    engine::tween::Move(t, startPosition, 0.5f).SetEase(Ease::InOutSine);
}

void Window_DragCurtain::IsDraggable(bool value) {
    // Both are set together: canDrag acts on the controller, while isActive makes this class
    // refuse picks and seam contacts.
    if (_dragController) _dragController->canDrag = value;
    isActive = value;
}

void Window_DragCurtain::ResetTool() {
    isActive = true;
    isPlaced = false;
    selectedWall = nullptr;
    engine::Transform& t = transform();
    // Tweens are ended before the pose is written, as one still running would move the piece away
    // from startPosition again.
    engine::tween::Kill(t);
    t.SetPosition(startPosition);
    t.SetEulerAngles(startRotation);
    t.SetLocalScale({startScale, startScale, startScale});
}

void Window_DragCurtain::Reflect(engine::TypeInfo<Window_DragCurtain>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Window_DragCurtain::_dragController);
    t.Field("targetPos", &Window_DragCurtain::targetPos);
    t.Field("_renderer", &Window_DragCurtain::_renderer);
    t.Field("pickClip", &Window_DragCurtain::pickClip);
    t.Field("dropClip", &Window_DragCurtain::dropClip);
    t.Field("dropErrorClip", &Window_DragCurtain::dropErrorClip);
    t.Field("sewingClip", &Window_DragCurtain::sewingClip);
    t.Field("moveSpeed", &Window_DragCurtain::moveSpeed);
    t.Field("correctDistance", &Window_DragCurtain::correctDistance);
    t.Field("startRotation", &Window_DragCurtain::startRotation);
    t.Field("startPosition", &Window_DragCurtain::startPosition);
    t.Field("startScale", &Window_DragCurtain::startScale);
    t.Field("isActive", &Window_DragCurtain::isActive);
    t.Field("isPlaced", &Window_DragCurtain::isPlaced);
    t.Field("audioSource", &Window_DragCurtain::audioSource);
    t.Field("cobManager", &Window_DragCurtain::cobManager);
    t.Method("IsDraggable", &Window_DragCurtain::IsDraggable);
    t.Method("ResetTool", &Window_DragCurtain::ResetTool);
}

ENGINE_REGISTER_TYPE(Window_DragCurtain, "Window_DragCurtain")
