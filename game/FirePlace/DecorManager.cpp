/*
 * Starts the blink on each slot that is set, then counts placement reports until they match the
 * number of slots.
 */
#include "game/FirePlace/DecorManager.h"

#include "game/FirePlace/DecorItem.h"

void DecorManager::Start() { EnterGame(); }

void DecorManager::EnterGame() {
    for (auto& item : decords)
        if (item) item->EnableHint();
}

void DecorManager::OnPlace() {
    // With three slots the third report raises OnComplete. Reports carry no slot, so the caller
    // must send exactly one for each.
    ++placed;
    // Equal, not at least: a stray later report never completes again.
    if (placed == static_cast<int>(decords.size())) OnComplete.Invoke();
}

void DecorManager::Reflect(engine::TypeInfo<DecorManager>& t) {
    t.Base<engine::Component>();
    t.Field("decords", &DecorManager::decords);
    t.Field("OnComplete", &DecorManager::OnComplete);
    t.Field("placed", &DecorManager::placed);
    t.Method("EnterGame", &DecorManager::EnterGame);
    t.Method("OnPlace", &DecorManager::OnPlace);
}

ENGINE_REGISTER_TYPE(DecorManager, "DecorManager")
