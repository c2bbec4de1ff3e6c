/*
 * Lets the player pull a piece off the cat. The piece ignores drags until its step calls JoinGame,
 * then follows the pointer, and on release it falls and reports to the step. Two flags guard this
 * path: dragAccepted covers a single drag, while pickedUp ends all dragging for good.
 */
#include "game/Cat/DragItem.h"

#include "engine/draw/Renderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/Cat/ItemsDragAbleControler.h"
#include "game/Cat/ScratchBrush.h"
#include "game/GameCore/MyVibrator.h"

void DragItem::OnEnable() { cam = engine::Camera::main(); }

void DragItem::JoinGame(ItemsDragAbleControler* controller) {
    dragAbleControler = controller;
    if (OutlineIndicator) OutlineIndicator->JoinGame();
}

engine::Vector3 DragItem::PointerWorld(engine::Vector2 screen) const {
    // Without a camera the piece's own position is returned, which makes the offset zero and
    // leaves the piece where it is.
    if (!cam) return transform().position();
    return ScratchBrush::PointerWorld(*cam, screen, transform().position().z);
}

void DragItem::OnBeginDrag(engine::PointerEventData& e) {
    // Cleared first, so a drag refused on the next test stays refused even if the piece joins its
    // step halfway through.
    dragAccepted = false;
    // Before the step has joined there is nobody to count the piece.
    if (pickedUp || !dragAbleControler) return;
    dragAccepted = true;
    if (auto* r = GetComponent<engine::Renderer>()) r->sortingOrder = 20;
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::selection, false);
    // Keeps the grab point under the finger. A piece at (2, 1) grabbed at (1.5, 1.2) gets the
    // offset (0.5, -0.2), so a pointer at (3, 2) puts it at (3.5, 1.8).
    const engine::Vector3 p = transform().position() - PointerWorld(e.position);
    offset = {p.x, p.y, 0};
}

void DragItem::OnDrag(engine::PointerEventData& e) {
    if (pickedUp || !dragAccepted) return;
    const engine::Vector3 w = PointerWorld(e.position) + offset;
    transform().SetPosition({w.x, w.y, transform().position().z});
}

void DragItem::OnEndDrag(engine::PointerEventData&) {
    if (pickedUp || !dragAccepted) return;
    dragAccepted = false;
    // Set before Complete is called, so one piece cannot be counted twice.
    pickedUp = true;
    auto* body = GetComponent<engine::Rigidbody2D>();
    // A body already on the piece is reused; either way it becomes Dynamic, so physics takes over
    // the movement.
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Dynamic;
    if (dragAbleControler) dragAbleControler->Complete();
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    // The piece may be destroyed within the 3 s, so the delayed call tests a Ref first.
    engine::Ref<engine::GameObject> piece = &gameObject();
    engine::tween::DelayedCall(3.0f, [piece] {
        if (piece) piece->SetActive(false);
    });
}

void DragItem::Reflect(engine::TypeInfo<DragItem>& t) {
    t.Base<engine::Component>();
    t.Field("offset", &DragItem::offset);
    t.Field("OutlineIndicator", &DragItem::OutlineIndicator);
}

ENGINE_REGISTER_TYPE(DragItem, "DragItem")
