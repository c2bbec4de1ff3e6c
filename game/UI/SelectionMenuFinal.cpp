/*
 * Stores the chosen look on a press and loads the scene to go back to, with no ad, click or
 * completion step between them.
 */
#include "game/UI/SelectionMenuFinal.h"

#include "engine/core/World.h"
#include "game/GameCore/Helper.h"

void SelectionMenuFinal::OnPointerDown(engine::PointerEventData&) {
    // Stored before the load, so the look is already set when the next scene starts.
    Helper::SetCompleteItem(id, index);
    engine::SceneManager::LoadScene(NameBackScene);
}

void SelectionMenuFinal::Reflect(engine::TypeInfo<SelectionMenuFinal>& t) {
    t.Base<engine::Component>();
    t.Field("id", &SelectionMenuFinal::id);
    t.Field("index", &SelectionMenuFinal::index);
    t.Field("NameBackScene", &SelectionMenuFinal::NameBackScene);
}

ENGINE_REGISTER_TYPE(SelectionMenuFinal, "SelectionMenuFinal")
