/*
 * Counts the pieces pulled off the cat and ends the step when the last one is gone. Shortly after
 * Start it hands itself to each piece, and each piece calls Complete once when released.
 */
#include "game/Cat/ItemsDragAbleControler.h"

#include "engine/tween/Tween.h"
#include "game/Cat/CatAnimatorController.h"
#include "game/Cat/DragItem.h"

void ItemsDragAbleControler::Start() {
    engine::Ref<ItemsDragAbleControler> self = this;
    engine::tween::DelayedCall(0.3f, [self] {
        if (self) self->SetDragAbleObject();
    });
}

void ItemsDragAbleControler::SetDragAbleObject() {
    // The counters are set before any piece joins, because a piece can report only after JoinGame.
    TotalCount = static_cast<int>(DragAbleObjects.size());
    count = 0;
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
    for (auto& item : DragAbleObjects)
        if (item) item->JoinGame(this);
}

void ItemsDragAbleControler::Complete() {
    ++count;
    if (DragSound) DragSound->Play();
    // The TotalCount test keeps the division from dividing by zero. With four pieces, the first
    // puts the bar at 0.25 and the fourth at 1.
    if (processUI && TotalCount > 0)
        processUI->UpdateProgress(static_cast<float>(count) / static_cast<float>(TotalCount));
    if (count < TotalCount) return;
    if (processUI) processUI->SetComplete();
    if (CatAnimatorController::controller)
        CatAnimatorController::controller->PlayAnimation(CatAnimatorController::CatState::Happy);
    // Comes last, so the bar and the cat have already reacted when the listeners run.
    OnComplete.Invoke();
}

void ItemsDragAbleControler::Reflect(engine::TypeInfo<ItemsDragAbleControler>& t) {
    t.Base<engine::Component>();
    t.Field("DragAbleObjects", &ItemsDragAbleControler::DragAbleObjects);
    t.Field("DragSound", &ItemsDragAbleControler::DragSound);
    t.Field("OnComplete", &ItemsDragAbleControler::OnComplete);
    t.Field("processUI", &ItemsDragAbleControler::processUI);
    // Calling this by name starts the count again from zero.
    t.Method("SetDragAbleObject", &ItemsDragAbleControler::SetDragAbleObject);
}

ENGINE_REGISTER_TYPE(ItemsDragAbleControler, "ItemsDragAbleControler")
