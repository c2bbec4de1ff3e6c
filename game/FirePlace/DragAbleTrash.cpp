/*
 * Drags one piece of trash by pointer and hands it to its TrashWork once it comes within the bin's
 * radius. ActiveDragAble has to run first, since the pointer handlers do nothing until trashWork
 * is set. The bin is tested during the drag, not on release, so a release only has to deal with a
 * piece that was not collected.
 */
#include "game/FirePlace/DragAbleTrash.h"

#include "game/FirePlace/TrashWork.h"
#include "game/GameCore/MyVibrator.h"

using engine::Vector2;
using engine::Vector3;

namespace {
void Pulse(VibrationType::vibType type) {
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(type, false);
}
}  // namespace

void DragAbleTrash::Awake() {
    cam = engine::Camera::main();
    if (!col) col = GetComponent<engine::Collider2D>();
    startPos = transform().position();
}

void DragAbleTrash::ActiveDragAble(TrashWork* trash) {
    trashWork = trash;
    if (outline) outline->JoinGame();
    if (col) col->SetEnabled(true);
}

bool DragAbleTrash::PointerWorld(Vector2 screen, Vector3& out) {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return false;
    out = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return true;
}

void DragAbleTrash::OnPointerDown(engine::PointerEventData& e) {
    Vector3 p;
    if (!trashWork || isCompleted || !PointerWorld(e.position, p)) return;
    Pulse(VibrationType::vibType::selection);
    const Vector3 at = transform().position();
    // Keeps the grabbed point under the finger: a piece at x 2 pressed at x 1.5 gets offset 0.5,
    // so a pointer at 3 puts it at 3.5.
    offset = {at.x - p.x, at.y - p.y, 0};
    isDragging = true;
}

void DragAbleTrash::OnDrag(engine::PointerEventData& e) {
    Vector3 p;
    if (!isDragging || !trashWork || !PointerWorld(e.position, p)) return;
    transform().SetPosition({p.x + offset.x, p.y + offset.y, transform().position().z});
    if (!trashWork->dustBin) return;
    const Vector3 at = transform().position();
    const Vector3 bin = trashWork->dustBin->position();
    if (Vector2::Distance({at.x, at.y}, {bin.x, bin.y}) > trashWork->binRadius) return;
    Pulse(VibrationType::vibType::success);
    // Set before CollectTrash, so that the release still to come neither pulses failure nor moves
    // the piece back to startPos.
    isCompleted = true;
    isDragging = false;
    trashWork->CollectTrash(&gameObject());
}

void DragAbleTrash::OnPointerUp(engine::PointerEventData&) {
    if (!trashWork) return;
    isDragging = false;
    if (isCompleted) return;
    Pulse(VibrationType::vibType::failure);
    transform().SetPosition(startPos);
}

void DragAbleTrash::Reflect(engine::TypeInfo<DragAbleTrash>& t) {
    t.Base<engine::Component>();
    t.Field("outline", &DragAbleTrash::outline);
    t.Field("col", &DragAbleTrash::col);
    t.Field("offset", &DragAbleTrash::offset);
}

ENGINE_REGISTER_TYPE(DragAbleTrash, "DragAbleTrash")
