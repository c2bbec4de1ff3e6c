/*
 * Raises OnSelect on pointer down, without waiting for the release, and adds the box collider in
 * Awake, before any press is handled.
 */
#include "game/Core/SelectTool.h"

#include "engine/physics/BoxCollider2D.h"

void SelectTool::Awake() {
    if (!GetComponent<engine::Collider2D>()) gameObject().AddComponent<engine::BoxCollider2D>();
}

void SelectTool::OnPointerDown(engine::PointerEventData&) { OnSelect.Invoke(); }

void SelectTool::Reflect(engine::TypeInfo<SelectTool>& t) {
    t.Base<engine::Component>();
    t.Field("OnSelect", &SelectTool::OnSelect);
}

ENGINE_REGISTER_TYPE(SelectTool, "SelectTool")
