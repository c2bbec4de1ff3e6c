/*
 * Registers a component that refers to one collider; EnableCollider, Awake and Start leave that
 * collider as it is.
 */
#include "game/Template/ToolParentCollider.h"

void ToolParentCollider::EnableCollider() {}
void ToolParentCollider::Awake() {}
void ToolParentCollider::Start() {}

void ToolParentCollider::Reflect(engine::TypeInfo<ToolParentCollider>& t) {
    t.Base<engine::Component>();
    t.Field("colliderTool", &ToolParentCollider::colliderTool);
    t.Method("EnableCollider", &ToolParentCollider::EnableCollider);
}

ENGINE_REGISTER_TYPE(ToolParentCollider, "ToolParentCollider")
