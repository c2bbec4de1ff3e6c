/*
 * Runs the trash step from the bin's entry to its exit. Start moves the bin in and hands itself to
 * each piece through ActiveDragAble. CollectTrash counts a piece and sends it jumping, and when
 * that jump ends Landed hides it and checks the count against the list size. Once the count is
 * reached the bin moves out and OnComplete fires.
 */
#include "game/FirePlace/TrashWork.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/FirePlace/DragAbleTrash.h"

using engine::Vector3;
using engine::tween::Ease;

void TrashWork::OnEnable() {
    if (processUI) processUI->gameObject().SetActive(true);
}

void TrashWork::OnDisable() {
    if (processUI) processUI->gameObject().SetActive(false);
}

void TrashWork::Start() {
    collectedCount = 0;
    allCollected = false;
    if (processUI) processUI->UpdateProgress(0);
    if (dustBin) engine::tween::Move(*dustBin, posIn, 0.6f).SetEase(Ease::OutBack);
    for (auto& piece : draggableTrash)
        if (piece) piece->ActiveDragAble(this);
}

void TrashWork::CollectTrash(engine::GameObject* trash) {
    if (!trash || allCollected) return;
    if (auto* c = trash->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    ++collectedCount;
    const int total = static_cast<int>(draggableTrash.size());
    // The total check keeps the division from running on an empty list; 2 pieces of 5 give 0.4.
    if (processUI && total > 0)
        processUI->UpdateProgress(static_cast<float>(collectedCount) / static_cast<float>(total));
    if (dustBinFX) dustBinFX->Play();
    engine::Transform& t = trash->transform();
    // Without its landing point a piece lands at the bin itself.
    const Vector3 base = trashPos ? trashPos->position() : dustBin ? dustBin->position() : t.position();
    // The count is already raised here, so with offsetY 0.2 the first piece lands 0.2 above the
    // base and the third 0.6.
    const Vector3 landing = base + Vector3{0, offsetY * static_cast<float>(collectedCount), 0};
    engine::Ref<engine::GameObject> piece = trash;
    engine::Ref<TrashWork> self = this;
    // The refs are tested when the jump ends, as either object may be gone by then.
    engine::tween::Jump(t, landing, 3.0f, 1, flySpeed).OnComplete([self, piece] {
        if (self) self->Landed(piece);
    });
    // Shrinks over the same time as the jump: a scale of 1 ends at 0.7.
    engine::tween::Scale(t, t.localScale() - Vector3{0.3f, 0.3f, 0.3f}, flySpeed);
}

void TrashWork::Landed(engine::Ref<engine::GameObject> piece) {
    if (piece) piece->SetActive(false);
    // The allCollected test lets the ending run only once.
    if (collectedCount < static_cast<int>(draggableTrash.size()) || allCollected) return;
    allCollected = true;
    if (processUI) processUI->SetComplete();
    // With no bin there is no exit move to wait for, so listeners are told at once.
    if (!dustBin) {
        OnComplete.Invoke();
        return;
    }
    engine::Ref<TrashWork> self = this;
    engine::tween::Move(*dustBin, posOut, 0.6f).OnComplete([self] {
        if (self) self->OnComplete.Invoke();
    });
}

void TrashWork::Reflect(engine::TypeInfo<TrashWork>& t) {
    t.Base<engine::Component>();
    t.Field("dustBin", &TrashWork::dustBin);
    t.Field("draggableTrash", &TrashWork::draggableTrash);
    t.Field("dustBinFX", &TrashWork::dustBinFX);
    t.Field("posIn", &TrashWork::posIn);
    t.Field("posOut", &TrashWork::posOut);
    t.Field("trashPos", &TrashWork::trashPos);
    t.Field("flySpeed", &TrashWork::flySpeed);
    t.Field("binRadius", &TrashWork::binRadius);
    t.Field("OnComplete", &TrashWork::OnComplete);
    t.Field("processUI", &TrashWork::processUI);
    t.Field("offsetY", &TrashWork::offsetY);
}

ENGINE_REGISTER_TYPE(TrashWork, "TrashWork")
